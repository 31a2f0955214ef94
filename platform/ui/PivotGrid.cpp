/*
 * Cross-tabulates records into a table model, shows it in a table view and lets the user rearrange
 * it from a bar of field lists. Each change of records, fields or chosen values ends in Hesapla,
 * which filters, collects the row and column keys and fills fHucreler, and the table's read
 * methods only look up what it left there. The bar keeps no field state of its own: a drop or a
 * choice of values goes to the model, and the model's reset signal makes the bar draw its lists
 * again. Changes must therefore stay between beginResetModel and endResetModel.
 */
#include "platform/ui/PivotGrid.h"

#include "platform/ui/GridFormat.h"
#include "platform/ui/TurkishCollation.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

TcxPivotGridModel::TcxPivotGridModel(QObject* parent) : QAbstractTableModel(parent) {}

// Replaces names and records together, since fields find their values by the position of their
// name in AlanAdlari. A record shorter than the names is accepted; its absent values read as empty
// text, or as 0 in a data field.
void TcxPivotGridModel::SetKayitlar(const QStringList& AlanAdlari,
                                    std::vector<std::vector<Variant>> Kayitlar) {
    beginResetModel();
    fAlanAdlari = AlanAdlari;
    fKayitlar = std::move(Kayitlar);
    Hesapla();
    endResetModel();
}

void TcxPivotGridModel::SetAlanlar(std::vector<TPivotAlani> Alanlar) {
    beginResetModel();
    fAlanlar = std::move(Alanlar);
    Hesapla();
    endResetModel();
}

// Positions in a record of the fields lying in one area, in the order of fAlanlar. A name the
// records lack stays in as -1, so a key always has one part per field and the leading columns line
// up with the row captions.
std::vector<int> TcxPivotGridModel::Indeksler(TPivotAlanYeri Yer) const {
    std::vector<int> r;
    for (const TPivotAlani& a : fAlanlar)
        if (a.Yer == Yer) r.push_back(int(fAlanAdlari.indexOf(a.Alan)));
    return r;
}

// The pointers lead into fAlanlar and hold only until that list changes. Their order is the index
// d of the innermost level of fHucreler.
std::vector<const TPivotAlani*> TcxPivotGridModel::VeriAlanlari() const {
    std::vector<const TPivotAlani*> r;
    for (const TPivotAlani& a : fAlanlar)
        if (a.Yer == paVeri) r.push_back(&a);
    return r;
}

namespace {

// A key's text: its non-empty values joined.
QString Metin(const QStringList& Anahtar) {
    // A key whose values are all empty gives an empty text, which headerData relies on to leave
    // out the first line of a column caption.
    QStringList l;
    for (const QString& s : Anahtar)
        if (!s.isEmpty()) l << s;
    return l.join(QStringLiteral(" / "));
}

// One text per field, empty where the index is -1 or past the record's end. With no fields in the
// area each record gets the same empty key, so the area has a single row or column.
QStringList Anahtar(const std::vector<Variant>& Kayit, const std::vector<int>& Alanlar) {
    QStringList k;
    for (int i : Alanlar)
        k << (i >= 0 && i < int(Kayit.size()) ? Kayit[size_t(i)].toString() : QString());
    return k;
}

// Keys in the order their values compare (numbers as numbers, texts by the Turkish alphabet).
bool Once(const QStringList& a, const QStringList& b) {
    // The first part that differs decides. "9" comes before "10" because both read as numbers,
    // while "9" against "Ali" is compared as text. Two numbers of equal value, such as "1" and
    // "1.0", count as equal here and the next part is tried.
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) {
        bool sa = false, sb = false;
        const double da = a[i].toDouble(&sa), db = b[i].toDouble(&sb);
        if (sa && sb && da != db) return da < db;
        if (!(sa && sb)) {
            const int c = TurkishCollation::Compare(a[i], b[i]);
            if (c != 0) return c < 0;
        }
    }
    return a.size() < b.size();
}

} // namespace

// Areas are interleaved in the one list fAlanlar, so the place within an area has to be turned
// into a place in the whole list.
bool TcxPivotGridModel::AlanTasi(const QString& Alan, TPivotAlanYeri Yer, int Sira) {
    const auto i = std::find_if(fAlanlar.begin(), fAlanlar.end(),
                                [&Alan](const TPivotAlani& a) { return a.Alan == Alan; });
    if (i == fAlanlar.end()) return false;
    // Taken out before counting, so Sira counts only the other fields of the target area. With A
    // and C as row fields and B a column field between them, moving B to the rows at 1 leaves A,
    // C; the loop stops at C with yer = 1 and the result is A, B, C.
    TPivotAlani a = *i;
    fAlanlar.erase(i);
    a.Yer = Yer;
    // Before the Sira-th field of the area, else after its last.
    size_t yer = fAlanlar.size();
    int n = 0;
    for (size_t k = 0; k < fAlanlar.size(); ++k)
        if (fAlanlar[k].Yer == Yer) {
            if (n++ == Sira) {
                yer = k;
                break;
            }
            yer = k + 1;
        }
    // Reached with a negative Sira or one beyond the area's fields: the field goes right after the
    // area's last one, or to the end of the list when the area is empty.
    if (Sira < 0 || n <= Sira) {
        yer = fAlanlar.size();
        for (size_t k = fAlanlar.size(); k-- > 0;)
            if (fAlanlar[k].Yer == Yer) {
                yer = k + 1;
                break;
            }
    }
    fAlanlar.insert(fAlanlar.begin() + qsizetype(yer), std::move(a));
    beginResetModel();
    Hesapla();
    endResetModel();
    return true;
}

// Reads all records, not just those passing the filters, so a value filtered out earlier can still
// be chosen again. Values are told apart by their text, and a missing one appears as an empty
// text.
QStringList TcxPivotGridModel::AlanDegerleri(const QString& Alan) const {
    const qsizetype i = fAlanAdlari.indexOf(Alan);
    if (i < 0) return {};
    QSet<QString> gorulen;
    // Each value is wrapped in a one-part key so that Once can sort it in the same order as the
    // row and column keys.
    std::vector<QStringList> l;
    for (const std::vector<Variant>& k : fKayitlar) {
        const QString v = i < qsizetype(k.size()) ? k[size_t(i)].toString() : QString();
        if (!gorulen.contains(v)) {
            gorulen.insert(v);
            l.push_back({v});
        }
    }
    std::sort(l.begin(), l.end(), [](const QStringList& a, const QStringList& b) { return Once(a, b); });
    QStringList r;
    for (const QStringList& v : l)
        r << v.first();
    return r;
}

// An empty Degerler lifts the filter of the field. An unknown field returns false without a reset.
bool TcxPivotGridModel::SecilenleriAyarla(const QString& Alan, const QStringList& Degerler) {
    for (TPivotAlani& a : fAlanlar)
        if (a.Alan == Alan) {
            beginResetModel();
            a.Secilenler = Degerler;
            Hesapla();
            endResetModel();
            return true;
        }
    return false;
}

// Works in passes: filter the records, collect the keys, number them in order, then add each
// record into its cells. It rebuilds everything the view reads, so callers must have begun a model
// reset.
void TcxPivotGridModel::Hesapla() {
    fSatirlar.clear();
    fSutunlar.clear();
    fHucreler.clear();
    // The fields with chosen values: a record stays when it holds one of them in each.
    std::vector<std::pair<int, QSet<QString>>> suzgecler;
    // The area is not looked at: chosen values filter a field wherever it lies, not only in
    // paFiltre. Values are compared by text, and a field the records lack reads as empty text.
    for (const TPivotAlani& a : fAlanlar)
        if (!a.Secilenler.isEmpty())
            suzgecler.push_back(
                {int(fAlanAdlari.indexOf(a.Alan)), QSet<QString>(a.Secilenler.begin(), a.Secilenler.end())});
    // Pointers to the kept records, valid because fKayitlar does not change during the
    // calculation.
    std::vector<const std::vector<Variant>*> kayitlar;
    kayitlar.reserve(fKayitlar.size());
    for (const std::vector<Variant>& k : fKayitlar) {
        bool kalir = true;
        for (const auto& [i, degerler] : suzgecler)
            if (!degerler.contains(i >= 0 && i < int(k.size()) ? k[size_t(i)].toString() : QString())) {
                kalir = false;
                break;
            }
        if (kalir) kayitlar.push_back(&k);
    }
    const std::vector<int> satir = Indeksler(paSatir), sutun = Indeksler(paSutun);
    std::vector<int> veri;
    std::vector<TPivotOzet> ozet;
    for (const TPivotAlani* a : VeriAlanlari()) {
        veri.push_back(int(fAlanAdlari.indexOf(a->Alan)));
        ozet.push_back(a->Ozet);
    }
    const auto kiyas = [](const QStringList& a, const QStringList& b) { return Once(a, b); };
    // The maps sort the keys while collecting them. Numbers can be given only after the last
    // record, since a later key may sort before an earlier one; until then each holds 0.
    std::map<QStringList, size_t, decltype(kiyas)> satirNo(kiyas), sutunNo(kiyas);
    for (const std::vector<Variant>* k : kayitlar) {
        satirNo.emplace(Anahtar(*k, satir), 0);
        sutunNo.emplace(Anahtar(*k, sutun), 0);
    }
    for (auto& [a, n] : satirNo) {
        n = fSatirlar.size();
        fSatirlar.push_back(a);
    }
    for (auto& [a, n] : sutunNo) {
        n = fSutunlar.size();
        fSutunlar.push_back(a);
    }
    const size_t v = veri.size();
    // One extra row and column take the grand totals, so even without records fHucreler[0][0]
    // exists and its size is the number of data fields. An empty fHucreler thus means nothing was
    // calculated yet, which the read methods test first.
    fHucreler.assign(fSatirlar.size() + 1,
                     std::vector<std::vector<double>>(fSutunlar.size() + 1, std::vector<double>(v, 0)));
    // Marks cells that already hold a value for poEnBuyuk. Cells start at 0, so without it the
    // maximum of -5 and -3 would come out as 0 instead of -3.
    std::vector<std::vector<std::vector<bool>>> dolu(
        fSatirlar.size() + 1,
        std::vector<std::vector<bool>>(fSutunlar.size() + 1, std::vector<bool>(v, false)));
    const size_t toplamSatir = fSatirlar.size(), toplamSutun = fSutunlar.size();
    for (const std::vector<Variant>* kp : kayitlar) {
        const std::vector<Variant>& k = *kp;
        const size_t r = satirNo[Anahtar(k, satir)], c = sutunNo[Anahtar(k, sutun)];
        for (size_t d = 0; d < v; ++d) {
            const int i = veri[d];
            const double x =
                i >= 0 && i < int(k.size()) && !k[size_t(i)].isNullOrEmpty() ? k[size_t(i)].toDouble() : 0;
            // Each value goes to its cell, its row total, its column total and the grand total.
            // With 3 row keys and 2 column keys, a record at (1, 0) also reaches (1, 2), (3, 0)
            // and (3, 2). Totals are fed from the records, so a total under poEnBuyuk is the
            // maximum and not a sum of maxima.
            for (auto [rr, cc] :
                 {std::pair{r, c}, {r, toplamSutun}, {toplamSatir, c}, {toplamSatir, toplamSutun}}) {
                double& h = fHucreler[rr][cc][d];
                if (ozet[d] == poEnBuyuk) {
                    if (!dolu[rr][cc][d] || x > h) h = x;
                    dolu[rr][cc][d] = true;
                } else {
                    h += x;
                }
            }
        }
    }
}

double TcxPivotGridModel::Deger(const QStringList& SatirAnahtari, const QStringList& SutunAnahtari,
                                int Veri) const {
    const auto bul = [](const std::vector<QStringList>& l, const QStringList& k) {
        // The totals lie just past the last key, so an empty key maps to the size of the list.
        // Other keys must match in number of parts and exact text; size_t(-1) marks one not found,
        // for which Deger returns 0.
        if (k.isEmpty()) return l.size();
        const auto i = std::find(l.begin(), l.end(), k);
        return i == l.end() ? size_t(-1) : size_t(i - l.begin());
    };
    const size_t r = bul(fSatirlar, SatirAnahtari), c = bul(fSutunlar, SutunAnahtari);
    if (r == size_t(-1) || c == size_t(-1) || Veri < 0 || fHucreler.empty() ||
        size_t(Veri) >= fHucreler[0][0].size())
        return 0;
    return fHucreler[r][c][size_t(Veri)];
}

int TcxPivotGridModel::rowCount(const QModelIndex& parent) const {
    // The total row is counted even when no record is left. A valid parent gives 0, as a table has
    // no child rows.
    return parent.isValid() || fHucreler.empty() ? 0 : int(fSatirlar.size()) + 1;
}

// Only the column layout changes, so the reset is needed but no new calculation is. Setting the
// same value again leaves the view undisturbed.
void TcxPivotGridModel::SetSatirAlanlariSutunda(bool Deger) {
    if (Deger == fSatirAlanlariSutunda) return;
    beginResetModel();
    fSatirAlanlariSutunda = Deger;
    endResetModel();
}

int TcxPivotGridModel::SatirSutunlari() const {
    return fSatirAlanlariSutunda ? int(Indeksler(paSatir).size()) : 0;
}

int TcxPivotGridModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid() || fHucreler.empty()) return 0;
    // Data columns come in blocks, one block per column key plus the total, each with one column
    // per data field. With 1 leading column, 2 column keys and 2 data fields that is 1 + 3 * 2 =
    // 7.
    return SatirSutunlari() + int((fSutunlar.size() + 1) * fHucreler[0][0].size());
}

QVariant TcxPivotGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || fHucreler.empty()) return {};
    const int k = SatirSutunlari();
    // Leading columns show the parts of the row key; in the total row only the first holds a
    // caption. They answer the display role alone.
    if (index.column() < k) {
        if (role != Qt::DisplayRole) return {};
        const size_t r = size_t(index.row());
        if (r < fSatirlar.size())
            return index.column() < fSatirlar[r].size() ? fSatirlar[r][index.column()] : QString();
        return index.column() == 0 ? (SatirToplamMetni.isEmpty() ? ToplamMetni : SatirToplamMetni)
                                   : QString();
    }
    const size_t v = fHucreler[0][0].size();
    if (v == 0) return {};
    // Undoes the block layout of columnCount. With k = 1 and v = 2, column 4 gives 3 / 2 = 1 for
    // the column key and 3 % 2 = 1 for the data field.
    const size_t c = size_t(index.column() - k) / v, d = size_t(index.column() - k) % v;
    const double x = fHucreler[size_t(index.row())][c][d];
    if (role == Qt::DisplayRole) {
        const TPivotAlani* a = VeriAlanlari()[d];
        return GridFormatValue(Variant(x), TGridValueKind::Float,
                               a->Bicim.isEmpty() ? QStringLiteral(",0.00;-,0.00") : a->Bicim);
    }
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
    // The unformatted number, for callers that calculate with the cell.
    if (role == Qt::UserRole) return x;
    return {};
}

QVariant TcxPivotGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || fHucreler.empty()) return {};
    if (orientation == Qt::Vertical) {
        if (section == int(fSatirlar.size()))
            return SatirToplamMetni.isEmpty() ? ToplamMetni : SatirToplamMetni;
        if (section < 0 || section >= int(fSatirlar.size())) return {};
        return Metin(fSatirlar[size_t(section)]);
    }
    const int k = SatirSutunlari();
    if (section >= 0 && section < k) {
        int n = 0; // the row fields in their order, as the row keys hold them
        for (const TPivotAlani& a : fAlanlar)
            if (a.Yer == paSatir && n++ == section) return a.Baslik;
        return {};
    }
    section -= k;
    const size_t v = fHucreler[0][0].size();
    // Without data fields there are no blocks to divide by.
    if (v == 0) return {};
    const size_t c = size_t(section) / v, d = size_t(section) % v;
    const QString sutun = c == fSutunlar.size() ? ToplamMetni : Metin(fSutunlar[c]);
    const QString veri = VeriAlanlari()[d]->Baslik;
    return sutun.isEmpty() ? veri : sutun + u'\n' + veri;
}

TcxPivotGrid::TcxPivotGrid(QWidget* parent) : QTableView(parent), fModel(new TcxPivotGridModel(this)) {
    setModel(fModel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Row fields in columns of their own need no row headers beside them; the headers are touched
    // only when that choice changes.
    connect(fModel, &QAbstractItemModel::modelReset, this, [this, sutunda = false]() mutable {
        // The last seen choice lives in the lambda and starts as false, like the model's flag.
        // Resets caused by new records or filters return here.
        if (fModel->SatirAlanlariSutunda() == sutunda) return;
        sutunda = fModel->SatirAlanlariSutunda();
        verticalHeader()->setVisible(!sutunda);
    });
}

// ---- the field bar ----------------------------------------------------------------------------

TcxPivotAlanCubugu::TcxPivotAlanCubugu(TcxPivotGridModel* Model, QWidget* parent)
    : QWidget(parent), fModel(Model) {
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    // The order of display only; the lists are stored by the value of their area.
    const std::pair<TPivotAlanYeri, QString> alanlar[] = {{paFiltre, QStringLiteral("Filtre Alanı")},
                                                          {paSutun, QStringLiteral("Sütun Alanı")},
                                                          {paSatir, QStringLiteral("Satır Alanı")},
                                                          {paVeri, QStringLiteral("Veri Alanı")}};
    for (const auto& [yer, baslik] : alanlar) {
        auto* kutu = new QGroupBox(baslik, this);
        auto* kl = new QVBoxLayout(kutu);
        kl->setContentsMargins(2, 2, 2, 2);
        auto* liste = new QListWidget(kutu);
        liste->setObjectName(QStringLiteral("lstPivotAlan%1").arg(int(yer)));
        liste->setFlow(QListView::LeftToRight);
        liste->setWrapping(true);
        liste->setDragDropMode(QAbstractItemView::DragDrop);
        liste->setDefaultDropAction(Qt::MoveAction);
        liste->setMaximumHeight(70);
        kl->addWidget(liste);
        l->addWidget(kutu, yer == paFiltre ? 2 : 1);
        // Indexed by the enum's value, which lets Yenile and Birakildi go from a field's area
        // straight to its list.
        fListeler[yer] = liste;
        const TPivotAlanYeri y = yer;
        connect(liste->model(), &QAbstractItemModel::rowsInserted, this,
                [this, y](const QModelIndex&, int Ilk, int) {
                    // Yenile inserts rows too. Taken for drops, they would move fields, reset the
                    // model and fill the lists again.
                    if (fYenileniyor) return;
                    // After the drop is done: the source list still holds its row until then.
                    QTimer::singleShot(0, this, [this, y, Ilk] { Birakildi(y, Ilk); });
                });
        connect(liste, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* i) {
            if (i) DegerleriSec(i->data(Qt::UserRole).toString());
        });
    }
    // The way back for every change: the drop or choice alters the model, and its reset redraws
    // all four lists.
    connect(fModel, &QAbstractItemModel::modelReset, this, [this] { Yenile(); });
    Yenile();
}

void TcxPivotAlanCubugu::Yenile() {
    fYenileniyor = true;
    for (QListWidget* l : fListeler)
        l->clear();
    // A star after the caption marks a field with chosen values. The field's name travels in
    // Qt::UserRole, as the shown text is not fit to find it by.
    for (const TPivotAlani& a : fModel->Alanlar()) {
        auto* i = new QListWidgetItem(a.Secilenler.isEmpty() ? a.Baslik : a.Baslik + QStringLiteral(" *"));
        i->setData(Qt::UserRole, a.Alan);
        fListeler[a.Yer]->addItem(i);
    }
    fYenileniyor = false;
}

void TcxPivotAlanCubugu::Birakildi(TPivotAlanYeri Yer, int Satir) {
    QListWidgetItem* i = fListeler[Yer]->item(Satir);
    if (!i) return;
    // Copied before the move, because a successful AlanTasi resets the model and the redraw
    // deletes this item. When the move is refused, no reset comes and Yenile puts the lists back
    // itself.
    const QString alan = i->data(Qt::UserRole).toString();
    // The place among the other fields of the area: the dropped row without itself.
    if (!fModel->AlanTasi(alan, Yer, Satir)) Yenile();
}

// Returns false and leaves the filter as it was when the user cancels, the handler declines or
// nothing is chosen.
bool TcxPivotAlanCubugu::DegerleriSec(const QString& Alan) {
    QString baslik;
    QStringList secili;
    for (const TPivotAlani& a : fModel->Alanlar())
        if (a.Alan == Alan) {
            baslik = a.Baslik;
            secili = a.Secilenler;
        }
    const QStringList degerler = fModel->AlanDegerleri(Alan);
    QStringList secilenler;
    if (OnDegerSec) {
        if (!OnDegerSec(baslik, degerler, secilenler)) return false;
    } else {
        QDialog d(this);
        d.setWindowTitle(baslik);
        auto* l = new QVBoxLayout(&d);
        auto* liste = new QListWidget(&d);
        for (const QString& v : degerler) {
            // An empty value gets a readable caption, while Qt::UserRole keeps the real text that
            // the filter compares.
            auto* i = new QListWidgetItem(v.isEmpty() ? QStringLiteral("(Boş)") : v, liste);
            i->setData(Qt::UserRole, v);
            i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
            // No chosen values means no filter, so all boxes start checked.
            i->setCheckState(secili.isEmpty() || secili.contains(v) ? Qt::Checked : Qt::Unchecked);
        }
        l->addWidget(liste);
        auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
        b->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Tamam"));
        b->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("İptal"));
        connect(b, &QDialogButtonBox::accepted, &d, &QDialog::accept);
        connect(b, &QDialogButtonBox::rejected, &d, &QDialog::reject);
        l->addWidget(b);
        if (d.exec() != QDialog::Accepted) return false;
        for (int k = 0; k < liste->count(); ++k)
            if (liste->item(k)->checkState() == Qt::Checked)
                secilenler << liste->item(k)->data(Qt::UserRole).toString();
    }
    // No value kept would empty the pivot: nothing changes. Every value kept is no filter.
    if (secilenler.isEmpty()) return false;
    // The values are distinct, so equal counts mean all were kept. Storing the empty list instead
    // of all of them lets values arriving with later records through as well.
    if (secilenler.size() == degerler.size()) secilenler.clear();
    return fModel->SecilenleriAyarla(Alan, secilenler);
}
