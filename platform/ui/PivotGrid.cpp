#include "platform/ui/PivotGrid.h"

#include "platform/ui/GridFormat.h"
#include "platform/ui/TurkishCollation.h"

#include <QHeaderView>
#include <algorithm>
#include <map>

TcxPivotGridModel::TcxPivotGridModel(QObject* parent) : QAbstractTableModel(parent) {}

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

std::vector<int> TcxPivotGridModel::Indeksler(TPivotAlanYeri Yer) const {
    std::vector<int> r;
    for (const TPivotAlani& a : fAlanlar)
        if (a.Yer == Yer) r.push_back(int(fAlanAdlari.indexOf(a.Alan)));
    return r;
}

std::vector<const TPivotAlani*> TcxPivotGridModel::VeriAlanlari() const {
    std::vector<const TPivotAlani*> r;
    for (const TPivotAlani& a : fAlanlar)
        if (a.Yer == paVeri) r.push_back(&a);
    return r;
}

namespace {

// A key's text: its non-empty values joined.
QString Metin(const QStringList& Anahtar) {
    QStringList l;
    for (const QString& s : Anahtar)
        if (!s.isEmpty()) l << s;
    return l.join(QStringLiteral(" / "));
}

QStringList Anahtar(const std::vector<Variant>& Kayit, const std::vector<int>& Alanlar) {
    QStringList k;
    for (int i : Alanlar)
        k << (i >= 0 && i < int(Kayit.size()) ? Kayit[size_t(i)].toString() : QString());
    return k;
}

// Keys in the order their values compare (numbers as numbers, texts by the Turkish alphabet).
bool Once(const QStringList& a, const QStringList& b) {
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

void TcxPivotGridModel::Hesapla() {
    fSatirlar.clear();
    fSutunlar.clear();
    fHucreler.clear();
    const std::vector<int> satir = Indeksler(paSatir), sutun = Indeksler(paSutun);
    std::vector<int> veri;
    std::vector<TPivotOzet> ozet;
    for (const TPivotAlani* a : VeriAlanlari()) {
        veri.push_back(int(fAlanAdlari.indexOf(a->Alan)));
        ozet.push_back(a->Ozet);
    }
    const auto kiyas = [](const QStringList& a, const QStringList& b) { return Once(a, b); };
    std::map<QStringList, size_t, decltype(kiyas)> satirNo(kiyas), sutunNo(kiyas);
    for (const std::vector<Variant>& k : fKayitlar) {
        satirNo.emplace(Anahtar(k, satir), 0);
        sutunNo.emplace(Anahtar(k, sutun), 0);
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
    fHucreler.assign(fSatirlar.size() + 1,
                     std::vector<std::vector<double>>(fSutunlar.size() + 1, std::vector<double>(v, 0)));
    std::vector<std::vector<std::vector<bool>>> dolu(
        fSatirlar.size() + 1,
        std::vector<std::vector<bool>>(fSutunlar.size() + 1, std::vector<bool>(v, false)));
    const size_t toplamSatir = fSatirlar.size(), toplamSutun = fSutunlar.size();
    for (const std::vector<Variant>& k : fKayitlar) {
        const size_t r = satirNo[Anahtar(k, satir)], c = sutunNo[Anahtar(k, sutun)];
        for (size_t d = 0; d < v; ++d) {
            const int i = veri[d];
            const double x =
                i >= 0 && i < int(k.size()) && !k[size_t(i)].isNullOrEmpty() ? k[size_t(i)].toDouble() : 0;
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
    return parent.isValid() || fHucreler.empty() ? 0 : int(fSatirlar.size()) + 1;
}

int TcxPivotGridModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid() || fHucreler.empty()) return 0;
    return int((fSutunlar.size() + 1) * fHucreler[0][0].size());
}

QVariant TcxPivotGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || fHucreler.empty()) return {};
    const size_t v = fHucreler[0][0].size();
    if (v == 0) return {};
    const size_t c = size_t(index.column()) / v, d = size_t(index.column()) % v;
    const double x = fHucreler[size_t(index.row())][c][d];
    if (role == Qt::DisplayRole) {
        const TPivotAlani* a = VeriAlanlari()[d];
        return GridFormatValue(Variant(x), TGridValueKind::Float,
                               a->Bicim.isEmpty() ? QStringLiteral(",0.00;-,0.00") : a->Bicim);
    }
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::UserRole) return x;
    return {};
}

QVariant TcxPivotGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || fHucreler.empty()) return {};
    if (orientation == Qt::Vertical) {
        if (section == int(fSatirlar.size())) return ToplamMetni;
        if (section < 0 || section >= int(fSatirlar.size())) return {};
        return Metin(fSatirlar[size_t(section)]);
    }
    const size_t v = fHucreler[0][0].size();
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
}
