#pragma once
// The save-as dialog: a folder, a name and a type, then the competition file, the rich-text
// export, the tournament file or the schedule as CSV. Modeless and hidden by its buttons, so one
// instance keeps folder, type and name for every caller. The competition and the working
// directory are read through functions at the moment "OK" is pressed.
#include "basis/uitkomst.h"
#include "basis/werkmap.h"
#include "model/competitie.h"
#include "uitvoer/csvexport.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListView;
class QModelIndex;
class QPushButton;
class QTreeView;

namespace wp {

class frmopslaan : public QDialog {
    Q_OBJECT
public:
    using wedstrijdfunctie = std::function<competitie()>;
    using werkmapfunctie = std::function<werkmap()>;

    // `beginmap`: the folder shown at first (the current directory when empty).
    frmopslaan(wedstrijdfunctie wedstrijd, werkmapfunctie map, const QString& beginmap = {},
               QWidget* ouder = nullptr);

    QLabel* lblmap; // the folder's full path, where the file will go
    QLineEdit* txtfile;
    QListView* File1;
    QTreeView* Dir1;
    QComboBox* comfilter;
    // For the CSV type: names exactly as typed, without the "'" that keeps a spreadsheet from
    // running a name as a formula. Off by default.
    QCheckBox* chkcsvruw;
    QPushButton* comannuleren;
    QPushButton* comok;

    // The folder shown by Dir1 and File1.
    const QString& huidigemap() const { return huidigemap_; }
    // Shows `pad` in both lists. A folder that cannot be read gives a message and changes nothing.
    bool zetmap(const QString& pad);
    // Index of the chosen type, -1 after text was typed into the type box.
    int type() const { return type_; }
    // The file list's current name filters.
    QStringList patroon() const;
    // The file list's model (tests wait for it to finish reading a folder).
    QFileSystemModel* bestandsmodel() const { return bestandsmodel_; }
    // Write the tournament file (the tournament type) and the schedule with its results (the CSV
    // type) at a path; without them those types write nothing.
    using bewaarfunctie = std::function<schrijfuitkomst(const QString& pad)>;
    void zettoernooibewaarder(bewaarfunctie f) { toernooibewaarder = std::move(f); }
    // The CSV writer gets the form chkcsvruw asks for.
    using csvbewaarfunctie = std::function<schrijfuitkomst(const QString& pad, csvvorm vorm)>;
    void zetcsvbewaarder(csvbewaarfunctie f) { csvbewaarder = std::move(f); }
    // The Excel workbook of the schedule, its results and the standings (the workbook type).
    void zetexcelbewaarder(bewaarfunctie f) { excelbewaarder = std::move(f); }

protected:
    void showEvent(QShowEvent* e) override;
    // Enter in a list picks its entry and stays in the dialog; only the name box saves.
    bool eventFilter(QObject* object, QEvent* e) override;

private:
    // The controls in their table, in focus order.
    void maakbesturingen();
    // The file list: the files of the current folder that match the type.
    void richtbestandenin();
    // The folder tree, which keeps the current folder in view while it fills.
    void richtmappenin();
    // The type box, typed into or chosen from, and the focus order after it.
    void richttypein();
    // What choosing, clicking and pressing Enter do.
    void verbind();
    // `midden`: bring the folder into the middle of Dir1; a folder the user clicked stays where
    // it is, so the tree never jumps under the mouse.
    bool zetmap(const QString& pad, bool midden);
    // Brings the current folder into view (after the tree's rows have settled).
    void toonhuidigemap();
    void kiestype(int index);
    void mapgekozen(const QModelIndex& index);
    void bestandgekozen(const QModelIndex& index);
    void ok();

    wedstrijdfunctie wedstrijd;
    werkmapfunctie werkmapbron;
    bewaarfunctie toernooibewaarder;
    csvbewaarfunctie csvbewaarder;
    bewaarfunctie excelbewaarder;
    QFileSystemModel* mappen;
    QFileSystemModel* bestandsmodel_;
    QString huidigemap_;
    bool centreren = true;
    int type_ = 0;
};

} // namespace wp
