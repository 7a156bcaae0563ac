/*
 * Hands the command line to wp::hoofdprogramma and returns its result.
 */
#include "hoofdprogramma.h"

int main(int argc, char** argv) {
    return wp::hoofdprogramma(argc, argv);
}
