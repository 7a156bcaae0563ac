// The program as it starts for the user, built for the start-up benchmark: the same main, with
// the main window watched until its first frame is painted.
#include "hoofdprogramma.h"
#include "opstartmeting.h"

int main(int argc, char** argv) {
    return wp::hoofdprogramma(argc, argv, wp::meetopstart);
}
