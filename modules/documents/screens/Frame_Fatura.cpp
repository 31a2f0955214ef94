/*
 * Runs the document entry screen for invoices, dispatch notes, orders, offers, stock slips,
 * transfers and recipes, with one frame that shows or hides its parts by kind. The header, lines,
 * totals and command parts hold the widgets and handlers and reach shared state through the frame:
 * the calculation lines, the account record and the row ids. A typed cell goes from the delegate
 * through the model to HucreYaz, which recalculates and refreshes the totals. fHesaplaniyor and
 * EskiKayitAciliyor silence handlers while code fills the fields. The kind must be set before
 * FrameKontrol1Create, and saving reopens the stored document.
 */
#include "modules/documents/screens/Frame_Fatura.h"
#include "modules/common/KayitliBelge.h"
#include "modules/documents/BelgeEkranlariArayuzu.h"

#include "modules/documents/screens/Form_LogBilgisiGoster.h"
#include "modules/documents/screens/Form_StokFiyatBilgisiSorgula.h"
#include "modules/documents/screens/Frame_IslemBaslik.h"
#include "modules/documents/screens/SatirKoduGirisi.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/lib/SabitKodListeleri.h"
#include "core/schema/SayacServisi.h"
#include "einvoice/integration/DijitalImza.h"
#include "einvoice/integration/EBelgeNumarasi.h"
#include "einvoice/integration/EFaturaDosyasi.h"
#include "einvoice/integration/EntegratorBaglantisi.h"
#include "einvoice/integration/UBLFaturaOlustur.h"
#include "einvoice/ubl/XMLSemaKontrol.h"
#include "modules/common/DovizKurlari.h"
#include "modules/common/Numaralama.h"
#include "modules/common/Ortak.h"
#include "modules/documents/BelgeBaslikVerileri.h"
#include "modules/documents/BelgeGezinme.h"
#include "modules/documents/BelgeRaporVerileri.h"
#include "modules/documents/BelgeSatirlari.h"
#include "modules/documents/BelgeYazici.h"
#include "modules/documents/EFaturaKaynaklari.h"
#include "modules/documents/EFaturaOnKosullari.h"
#include "modules/documents/FaturaEkraniEFatura.h"
#include "modules/documents/FaturaEkraniYukleme.h"
#include "modules/documents/FaturaKaydi.h"
#include "modules/documents/FaturaKontrolu.h"
#include "modules/documents/SatirDoldurma.h"
#include "modules/documents/SonFiyatlar.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/FormatFloat.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/Editors.h"
#include "platform/ui/LayoutControl.h"
#include "ui/framework/EkranYardimcilari.h"
#include "ui/framework/KavDataListeleri.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <map>

using namespace FaturaTurleri;
using namespace MurvaExpress;
using FaturaSatiri::TSatirHucreleri;
using FaturaSatiri::TSatirSutunu;
namespace FS = FaturaSatiri;

namespace FaturaEkrani {

// Both halves are needed: the settings source may not exist yet, or may exist without being open.
// The readers in this file test this first and fall back to an empty value.
bool AyarlarAcik() {
    return ProgramAyarlari::AyarKaynagi() && ProgramAyarlari::AyarKaynagi()->Acik();
}

// Gives 0 when the settings are closed, so a caller cannot tell "not set" from a stored 0 and
// treats both alike.
int AyarTamsayi(uint8_t No) {
    if (!AyarlarAcik()) return 0;
    Variant v;
    ProgramAyarlari::AyarDegeriOku(No, v);
    return Donusumler::VarTamsayi(v);
}

// Decides who numbers an e-document. When this is true and the document has an e-document profile,
// the screen proposes no number and leaves the field for later.
bool Entegrator() {
    return AyarTamsayi(125) != 0;
}

namespace {

using ProgramAyarlari::AyarEvet;

// Unit prices show two decimals at least and up to eight, unlike amounts, which go through Para. A
// price such as 0,12345678 must not look rounded in the grid.
QString Fiyat(double d) {
    return SysUtils::FormatCurr(QStringLiteral(",0.00######;-,0.00######"), Currency::fromDouble(d));
}

// A typed number: Turkish ("1.234,5") or plain ("1234.5").
double SayiOku(const QVariant& v, bool* Tamam = nullptr) {
    QString s = v.toString().trimmed();
    bool ok = false;
    double d = 0;
    // An empty text is a valid zero, not an error: clearing a number cell sets it to nought.
    if (s.isEmpty()) {
        ok = true;
    } else {
        // The comma decides the notation. With one, points are thousands marks: "1.234,5" gives
        // 1234.5. Without one, a point is the decimal mark: "1.234" gives 1.234. Cell values of
        // type double reach this function as plain text, so the second form has to work.
        if (s.contains(u',')) s = s.remove(u'.').replace(u',', u'.');
        s.remove(u' ');
        d = s.toDouble(&ok);
    }
    // On unreadable text the result is 0 and only Tamam tells the difference; callers that must
    // refuse bad input have to pass it.
    if (Tamam) *Tamam = ok;
    return ok ? d : 0;
}

using G = TSatirHucreleri;
// clang-format off
const std::vector<TSutunTanimi> kSutunlar = {
    {"grSira", u"No", true, false, FS::grDiger},
    {"grBarkod", u"Barkod", false, true, FS::grDiger},
    {"grStokKodu", u"Stok Kodu", true, true, FS::grStokKodu},
    {"gr1Birim", u"1.Birim", false, false, FS::grDiger},
    {"gr2Birim", u"2.Birim", false, false, FS::grDiger},
    {"gr2BirimCarpan", u"2.Birim Çarpanı", false, false, FS::grDiger},
    {"grStokKoduFirma1", u"Firma Stok Kodu 1", false, false, FS::grDiger},
    {"gr3Birim", u"3.Birim", false, false, FS::grDiger},
    {"gr4Birim", u"4.Birim", false, false, FS::grDiger},
    {"gr5Birim", u"5.Birim", false, false, FS::grDiger},
    {"gr3BirimCarpan", u"3.Birim Çarpanı", false, false, FS::grDiger},
    {"gr4BirimCarpan", u"4.Birim Çarpanı", false, false, FS::grDiger},
    {"gr5BirimCarpan", u"5.Birim Çarpanı", false, false, FS::grDiger},
    {"grBirim", u"Birim", true, true, FS::grBirim},
    {"grStokAdi", u"Stok Adı", true, false, FS::grDiger},
    {"grAciklama", u"Açıklama", false, true, FS::grDiger},
    {"grMiktar", u"Miktar", true, true, FS::grMiktar},
    {"grSatirDovizFiyati", u"Döviz Fiyatı", true, true, FS::grSatirDovizFiyati},
    {"grSatirDovizCinsi", u"Döviz Cinsi", true, true, FS::grSatirDovizCinsi},
    {"grBirimFiyat", u"Fiyat", true, true, FS::grBirimFiyat},
    {"grToplam", u"Toplam Tutar", false, true, FS::grToplam},
    {"grIskOran", u"İnd Orn1", true, true, FS::grIskOran},
    {"grIskOran2", u"İnd. Oran2", false, true, FS::grIskOran2},
    {"grIskOran3", u"İnd. Oran3", false, true, FS::grIskOran3},
    {"grIskOran4", u"İnd. Oran4", false, true, FS::grIskOran4},
    {"grIskOran5", u"İnd Oran5", false, true, FS::grIskOran5},
    {"grIskOran6", u"İnd Oran6", false, true, FS::grIskOran6},
    {"grIskOran7", u"İnd Oran7", false, true, FS::grIskOran7},
    {"grIskOran8", u"İnd Oran8", false, true, FS::grIskOran8},
    {"grIskTutar", u"İndirim Tutarı", true, true, FS::grIskTutar},
    {"grAraToplam", u"Ara Toplam", true, true, FS::grAraToplam},
    {"grOTVVergiTuru", u"ÖTV Vergi Türü", false, false, FS::grDiger},
    {"grOTVoran", u"ÖTV Oran", false, true, FS::grOTVoran},
    {"grOTVBirimFiyati", u"ÖTV Birim Fiyatı", false, true, FS::grOTVBirimFiyati},
    {"grOTVTutar", u"ÖTV Tutar", false, true, FS::grOTVTutar},
    {"grKDVTevOran", u"Tev. Oranı", false, true, FS::grKDVTevOran},
    {"grKDVTevTutar", u"Tevkifat Tutarı", false, false, FS::grDiger},
    {"grStopajOran", u"Stopaj Oran", false, true, FS::grStopajOran},
    {"grStopaj", u"Stopaj Tutar", false, true, FS::grStopaj},
    {"grKdvOran", u"KDV Oran", true, false, FS::grDiger},
    {"grKdvTutar", u"KDV Tutarı", true, true, FS::grKdvTutar},
    {"grOzelIslem", u"Öİ Vergisi", false, true, FS::grOzelIslem},
    {"grGenelToplam", u"Genel Toplam", true, true, FS::grGenelToplam},
    {"grGenisAciklama", u"Geniş Açıklama", false, true, FS::grDiger},
    {"grDepo", u"Depo Kodu", false, true, FS::grDiger},
    {"grIthalatDosyaNo", u"İthalat Dosya No", false, true, FS::grDiger},
    {"grIhracatDosyaNo", u"İhracat Dosya No", false, true, FS::grDiger},
    {"grBirimNo", u"BirimNo", false, false, FS::grDiger},
    {"grBirimFiyatKDVDahil", u"Fiyat KDV Dahil", false, false, FS::grDiger},
    {"grFaturaSatirID", u"Satır ID", false, false, FS::grDiger},
    {"grAktarilanMiktar", u"Aktarılan Miktar", false, false, FS::grDiger},
    {"grOzelKod1", u"Özel Kod 1", false, true, FS::grDiger},
    {"grOzelKod2", u"Özel Kod 2", false, true, FS::grDiger},
    {"grOzelKod3", u"Özel Kod 3", false, true, FS::grDiger},
    {"grOzelKod4", u"Özel Kod 4", false, true, FS::grDiger},
    {"grOzelKod5", u"Özel Kod 5", false, true, FS::grDiger},
    {"grOzelKod6", u"Özel Kod 6", false, true, FS::grDiger},
    {"grOzelKod7", u"Özel Kod 7", false, true, FS::grDiger},
    {"grOzelKod8", u"Özel Kod 8", false, true, FS::grDiger},
    {"grOzelKod9", u"Özel Kod 9", false, true, FS::grDiger},
    {"grOzelKod10", u"Özel Kod 10", false, true, FS::grDiger},
    {"grSTOPAJVergiTuru", u"Stopaj Vergi Kodu", false, false, FS::grDiger},
    {"grOZELILETISIMVergiKodu", u"Özel İletişim Vergi Kodu", false, false, FS::grDiger},
    {"grTEVKIFATVergiKodu", u"Tevkifat Vergi Kodu", false, true, FS::grDiger},
    {"grOzelMatrahNedeni", u"Özel Matrah Nedeni", false, false, FS::grDiger},
    {"grFiyatTipi", u"Fiyat Tipi", false, true, FS::grDiger},
    {"grFaturaTESLIMTARIHI", u"Teslim Tarihi", false, true, FS::grDiger},
    {"grFaturaSatirIslemTipi", u"İşlem Tipi", false, true, FS::grDiger},
    {"grFaturaGTIP", u"G.T.İ.P.", false, true, FS::grDiger},
    {"grFaturaKABIN_MARKASI", u"Kabın Markası", false, true, FS::grDiger},
    {"grFaturaKABIN_CINSI", u"Kabın Cinsi", false, true, FS::grDiger},
    {"grFaturaKABIN_ADEDI", u"Kabın Adeti", false, true, FS::grDiger},
    {"grFaturaKABIN_NUMARASI", u"Kabın Numarası", false, true, FS::grDiger},
    {"grFaturaTESLIM_SEKLI", u"Teslim Şekli", false, true, FS::grDiger},
    {"grFaturaGUMRUK_TAKIP_NO", u"Gümrük Takip No", false, true, FS::grDiger},
    {"grFaturaGONDERIM_SEKLI", u"Gönderim Şekli", false, true, FS::grDiger},
    {"grFaturaTESLIM_ODEME_ULKE", u"Teslim Ödeme Ülkesi", false, true, FS::grDiger},
    {"grFaturaTESLIM_ODEME_SEHIR", u"Teslim Ödeme Şehir", false, true, FS::grDiger},
    {"grFaturaTESLIM_ODEME_ILCE", u"Teslim Ödeme İlçe", false, true, FS::grDiger},
};

// The text cells of the line, by column name (nullptr for any other column).
QString* MetinHucresi(G& s, const QString& ad) {
    // The cell's array position is one less than the number in the column name: grOzelKod1 is
    // element 0 and grOzelKod10 element 9.
    for (int n = 0; n < 10; ++n)
        if (ad == QStringLiteral("grOzelKod%1").arg(n + 1)) return &s.grOzelKod[size_t(n)];
    // The five unit names follow the same rule, with the number in the middle of the column name:
    // gr1Birim is element 0.
    for (int n = 0; n < 5; ++n)
        if (ad == QStringLiteral("gr%1Birim").arg(n + 1)) return &s.grBirimAdi[size_t(n)];
    if (ad == u"grStokKoduFirma1") return &s.grStokKoduFirma1;
    if (ad == u"grIthalatDosyaNo") return &s.grIthalatDosyaNo;
    if (ad == u"grIhracatDosyaNo") return &s.grIhracatDosyaNo;
    if (ad == u"grOTVVergiTuru") return &s.grOTVVergiTuru;
    if (ad == u"grSTOPAJVergiTuru") return &s.grSTOPAJVergiTuru;
    if (ad == u"grOZELILETISIMVergiKodu") return &s.grOZELILETISIMVergiKodu;
    if (ad == u"grTEVKIFATVergiKodu") return &s.grTEVKIFATVergiKodu;
    if (ad == u"grOzelMatrahNedeni") return &s.grOzelMatrahNedeni;
    if (ad == u"grFaturaGTIP") return &s.grFaturaGTIP;
    if (ad == u"grFaturaKABIN_MARKASI") return &s.grFaturaKABIN_MARKASI;
    if (ad == u"grFaturaKABIN_CINSI") return &s.grFaturaKABIN_CINSI;
    if (ad == u"grFaturaTESLIM_SEKLI") return &s.grFaturaTESLIM_SEKLI;
    if (ad == u"grFaturaGUMRUK_TAKIP_NO") return &s.grFaturaGUMRUK_TAKIP_NO;
    if (ad == u"grFaturaGONDERIM_SEKLI") return &s.grFaturaGONDERIM_SEKLI;
    if (ad == u"grFaturaTESLIM_ODEME_ULKE") return &s.grFaturaTESLIM_ODEME_ULKE;
    if (ad == u"grFaturaTESLIM_ODEME_SEHIR") return &s.grFaturaTESLIM_ODEME_SEHIR;
    if (ad == u"grFaturaTESLIM_ODEME_ILCE") return &s.grFaturaTESLIM_ODEME_ILCE;
    // Null sends the caller on to the next kind of cell. Both the model's data and HucreYaz try
    // texts, whole numbers and amounts in turn, so a new plain text column needs one line here and
    // works for reading and writing.
    return nullptr;
}
// The whole-number cells.
int32_t* TamsayiHucresi(G& s, const QString& ad) {
    // Returns a pointer into the line itself, which HucreYaz writes through. It is good only until
    // the vector of lines changes size.
    if (ad == u"grFiyatTipi") return &s.grFiyatTipi;
    if (ad == u"grBirimNo") return &s.grBirimNo;
    if (ad == u"grFaturaSatirIslemTipi") return &s.grFaturaSatirIslemTipi;
    if (ad == u"grFaturaKABIN_ADEDI") return &s.grFaturaKABIN_ADEDI;
    if (ad == u"grFaturaKABIN_NUMARASI") return &s.grFaturaKABIN_NUMARASI;
    return nullptr;
}
// The money and rate cells typed into: a rate shows blank at nought and without trailing zeros.
struct TParaHucresi {
    // Ad is the column name, Uye a pointer to the member of the line. Reading in the model and
    // writing in HucreYaz share this one table, so the two cannot disagree about which member a
    // column stands for.
    const char16_t* Ad;
    Currency G::*Uye;
    bool Oran;
};
// The discount rates are not here, as they live in an array and are found by their number. The tax
// withheld and the VAT rate are shown by the model but have no entry, so HucreYaz does not write
// them through this table.
constexpr TParaHucresi kParaHucreleri[] = {
    {u"grToplam", &G::grToplam, false},
    {u"grIskTutar", &G::grIskTutar, false},
    {u"grAraToplam", &G::grAraToplam, false},
    {u"grOTVoran", &G::grOTVoran, true},
    {u"grOTVTutar", &G::grOTVTutar, false},
    {u"grStopajOran", &G::grStopajOran, true},
    {u"grStopaj", &G::grStopaj, false},
    {u"grKdvTutar", &G::grKdvTutar, false},
    {u"grOzelIslem", &G::grOzelIslem, false},
    {u"grGenelToplam", &G::grGenelToplam, false},
};
// The search runs over a dozen entries for each cell drawn; null means the column is no amount of
// this table.
const TParaHucresi* ParaHucresi(const QString& ad) {
    for (const TParaHucresi& h : kParaHucreleri)
        if (ad == h.Ad) return &h;
    return nullptr;
}
// clang-format on

// The editors of the columns that choose from a list or take a date, by column name.
std::unique_ptr<TcxCustomEditProperties> SutunEditoruOlustur(const QString& ad) {
    using TOge = std::pair<Variant, const char16_t*>;
    // Builds a combo's properties from pairs of stored value and shown text. The value's type
    // matters: EditorDegeri hands the editor a text for the columns in MetinListesi and a whole
    // number for the rest.
    auto liste = [](std::initializer_list<TOge> Ogeler) {
        auto p = std::make_unique<TcxImageComboBoxProperties>();
        for (const TOge& o : Ogeler)
            p->Add(QString::fromUtf16(o.second), o.first);
        p->ImmediatePost = true;
        return p;
    };
    // Starts from an empty list because the currencies come from KavData and not from fixed pairs.
    if (ad == u"grSatirDovizCinsi") {
        auto p = liste({});
        KavData::DovizCinsiListesiDoldur(p.get(), false);
        return p;
    }
    if (ad == u"grFiyatTipi") return liste({{0, u"Satır Değeri"}, {1, u"Stok Kartı"}, {2, u"Son Alış"}});
    // The order shown is not the order of the values: "Mal Fazlası" stands third with the value 5.
    // The stored number is the value, so lines may be moved here but not renumbered.
    if (ad == u"grFaturaSatirIslemTipi")
        return liste({{0, u"Normal"},
                      {1, u"Promosyon"},
                      {5, u"Mal Fazlası"},
                      {2, u"Eşantiyon"},
                      {3, u"Numune"},
                      {4, u"Çekiliş Hediyesi"}});
    // These values are texts, so the column has to be named in MetinListesi as well. Without that,
    // "4B" would be turned into a whole number and become 0.
    if (ad == u"grFaturaKABIN_CINSI")
        return liste({{QString(), u""},
                      {"4B", u"4B - Alüminyum Kutu"},
                      {"PK", u"PK - Paket"},
                      {"PX", u"PX - Palet"},
                      {"RO", u"RO - Rulo"}});
    if (ad == u"grFaturaTESLIM_SEKLI")
        return liste({{QString(), u""},
                      {"CFR", u"CFR - COST AND FREIGHT (Maliyet ve Navlun)"},
                      {"CIF", u"CIF - COST, INSURANCE AND FREIGHT (Maliyet, Sigorta ve Navlun)"},
                      {"CIP", u"CIP - CARRIAGE AND INSURANCE PAID (Taşıma ve Sigorta Ücreti)"},
                      {"CPT", u"CPT - CARRIAGE PAID (Ödenen Taşıma Ücreti)"},
                      {"DAF", u"DAF - DELIVERED AT FRONTIER (Sıradan Teslim)"},
                      {"DDP", u"DDP - DELIVERED DUTY PAID (Ödenen Gümrük Ücreti)"},
                      {"DDU", u"DDU - DELIVERED DUTY UNPAID (Ödenmeyen Gümrük Ücreti)"},
                      {"DEQ", u"DEQ - DELIVERED EX QUAY (Rıhtımda Teslim)"},
                      {"DES", u"DES - DELIVERED EX SHIP (Gemide Teslim)"},
                      {"EXW", u"EXW - EX WORKS (Fabrikada Teslim)"},
                      {"FAS", u"FAS - FREE ALONG SHIP (Gemide Ücretsiz)"},
                      {"FCA", u"FCA - FREE CARRIER (Ücretsiz Taşıma)"},
                      {"FOB", u"FOB - FREE ON BOARD (Güvertede Teslim)"}});
    // The codes look like numbers but are stored as text. The entry with the value "0" has an
    // empty caption, so a line holding it shows a blank cell.
    if (ad == u"grFaturaGONDERIM_SEKLI")
        return liste({{"0", u""},
                      {"1", u"1 - Deniz Yolu"},
                      {"2", u"2 - Demir Yolu"},
                      {"3", u"3 - Kara Yolu"},
                      {"4", u"4 - Hava Yolu"},
                      {"5", u"5 - Mail-Posta"},
                      {"6", u"6 - Kombine Taşımacılık"},
                      {"7", u"7 - Sabit Nakliyat"},
                      {"8", u"8 - Ülke İçi Su Taşımacılığı"},
                      {"9", u"9 - Uygun Olmayan Taşıma Şekli"}});
    if (ad == u"grFaturaTESLIMTARIHI") {
        auto p = std::make_unique<TcxDateEditProperties>();
        p->DisplayFormat = QStringLiteral("dd.mm.yyyy");
        return p;
    }
    // Null means the column has no list or date editor of its own; the delegate then chooses
    // between the unit combo, the button edit, a plain line edit and Qt's default.
    return nullptr;
}

bool TarihSutunu(const QString& ad) {
    return ad == u"grFaturaTESLIMTARIHI";
}
// The list columns whose values are texts (the others hold numbers).
bool MetinListesi(const QString& ad) {
    // The unit and the button columns belong here although they have no entry in
    // SutunEditoruOlustur: the delegate builds their editors itself, but their values pass through
    // the same two conversions.
    return ad == u"grFaturaKABIN_CINSI" || ad == u"grFaturaTESLIM_SEKLI" || ad == u"grFaturaGONDERIM_SEKLI" ||
           ad == u"grBirim" || TFatura::DugmeliSutun(ad);
}
// A cell's edit value as the kit's editors hold it, and back.
Variant EditorDegeri(const QString& ad, const QVariant& q) {
    // An empty date stays null. Read as a number it would be day 0 and show up as a real date.
    if (TarihSutunu(ad)) return q.isNull() ? Variant::null() : Variant(TDateTime(q.toDouble()));
    if (MetinListesi(ad)) return Variant(q.toString());
    return Variant(q.toInt());
}
// The way back from the editor. A cleared list cell becomes 0 for number columns and an empty text
// for text columns, while a cleared date gives an invalid QVariant, which HucreYaz stores as no
// date.
QVariant HucreDegeri(const QString& ad, const Variant& v) {
    if (TarihSutunu(ad)) return v.isNullOrEmpty() ? QVariant() : QVariant(double(v.toDateTime()));
    if (MetinListesi(ad)) return v.toString();
    return v.isNullOrEmpty() ? 0 : v.toInt();
}

} // namespace

// The editors are created on the first call and shared by the screens of the session. The vector
// runs parallel to kSutunlar, with null entries for plain columns. Because of the one-time
// creation, a currency list filled then is the one used from then on. An index outside the table
// gives null.
const TcxCustomEditProperties* SutunEditoru(int Sutun) {
    static const auto editorler = [] {
        std::vector<std::unique_ptr<TcxCustomEditProperties>> r;
        for (const auto& t : kSutunlar)
            r.push_back(SutunEditoruOlustur(QLatin1String(t.Ad)));
        return r;
    }();
    return Sutun >= 0 && size_t(Sutun) < editorler.size() ? editorler[size_t(Sutun)].get() : nullptr;
}

const std::vector<TSutunTanimi>& SutunTanimlari() {
    return kSutunlar;
}

// Gives -1 for an unknown name. Most callers here use the result as an index at once, so a column
// renamed in kSutunlar has to be renamed at its callers too.
int SutunIndeksi(const QString& Ad) {
    for (size_t i = 0; i < kSutunlar.size(); ++i)
        if (Ad == QLatin1String(kSutunlar[i].Ad)) return int(i);
    return -1;
}

// ---- model -------------------------------------------------------------------------------------------

TFaturaSatirModeli::TFaturaSatirModeli(TFatura* Fatura) : QAbstractTableModel(Fatura), fFatura(Fatura) {
    // The captions are copied into the model because they change per screen: the document currency
    // is appended to the amounts and the firm's own names replace those of the special codes.
    for (const auto& s : kSutunlar)
        Basliklar << QString::fromUtf16(s.Baslik);
}

// A flat table has no children, hence 0 below a valid parent. The count is read from the screen's
// lines each time, so lines may be added or removed only between the model's begin and end calls
// or followed by a reset.
int TFaturaSatirModeli::rowCount(const QModelIndex& p) const {
    return p.isValid() ? 0 : fFatura->SatirSayisi();
}

int TFaturaSatirModeli::columnCount(const QModelIndex& p) const {
    return p.isValid() ? 0 : int(kSutunlar.size());
}

// Gives each cell in two forms: the edit role returns the bare value for the editors and for
// comparison, the display role the formatted text. The chain of names ends with the shared lookups
// for texts and whole numbers, and an unknown column gives an empty value.
QVariant TFaturaSatirModeli::data(const QModelIndex& i, int Rol) const {
    if (!i.isValid() || i.row() >= fFatura->SatirSayisi()) return {};
    if (Rol == Qt::TextAlignmentRole) {
        const QString ad = QLatin1String(kSutunlar[size_t(i.column())].Ad);
        const bool metin = ad == u"grStokKodu" || ad == u"grStokAdi" || ad == u"grBarkod" ||
                           ad == u"grBirim" || ad == u"grAciklama" || ad == u"grGenisAciklama" ||
                           ad == u"grDepo" || ad == u"grKDVTevOran";
        return QVariant(int((metin ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter));
    }
    if (Rol != Qt::DisplayRole && Rol != Qt::EditRole) return {};
    const G& s = fFatura->Hesap.Satirlar[size_t(i.row())];
    const QString ad = QLatin1String(kSutunlar[size_t(i.column())].Ad);
    const bool duzen = Rol == Qt::EditRole;
    // The edit role must return a number and not the formatted text, since DegerAyni decides by
    // the type of the old value whether to compare numerically.
    auto para = [&](Currency c) -> QVariant { return duzen ? QVariant(c.toDouble()) : QVariant(Para(c)); };
    // A rate of nought is blank in both roles. The null edit value opens an empty editor, and
    // DegerAyni treats it as the number 0, so leaving that editor empty changes nothing.
    auto oran = [&](Currency c) -> QVariant {
        if (c.raw() == 0) return duzen ? QVariant() : QVariant(QString());
        return duzen ? QVariant(c.toDouble())
                     : QVariant(SysUtils::FormatCurr(QStringLiteral(",0.##;-,0.##"), c));
    };
    if (ad == u"grSira") return i.row() + 1;
    if (ad == u"grBarkod") return s.grBarkod;
    if (ad == u"grStokKodu") return s.grStokKodu;
    if (ad == u"grBirim") return s.grBirim;
    if (ad == u"grStokAdi") return s.grStokAdi;
    if (ad == u"grAciklama") return s.grAciklama;
    // Zero quantity shows as blank, which sets an unfilled line apart from a filled one, while the
    // editor still receives the real 0.
    if (ad == u"grMiktar")
        return duzen ? QVariant(s.grMiktar) : QVariant(s.grMiktar ? Sayi8(s.grMiktar) : QString());
    if (ad == u"grSatirDovizFiyati")
        return duzen ? QVariant(s.grSatirDovizFiyati)
                     : QVariant(s.grSatirDovizFiyati ? Fiyat(s.grSatirDovizFiyati) : QString());
    if (ad == u"grSatirDovizCinsi")
        return duzen ? QVariant(s.grSatirDovizCinsi)
                     : QVariant(s.grSatirDovizCinsi ? KavData::DovizKodu(s.grSatirDovizCinsi) : QString());
    if (ad == u"grBirimFiyat")
        return duzen ? QVariant(s.grBirimFiyat)
                     : QVariant(s.grBirimFiyat ? Fiyat(s.grBirimFiyat) : QString());
    if (const TParaHucresi* h = ParaHucresi(ad)) return h->Oran ? oran(s.*h->Uye) : para(s.*h->Uye);
    // The first discount column carries no number: index 0 is grIskOran, index 1 is grIskOran2,
    // and so on up to grIskOran8. HucreYaz builds the names by the same rule.
    for (int n = 0; n < 8; ++n)
        if (ad == (n == 0 ? QStringLiteral("grIskOran") : QStringLiteral("grIskOran%1").arg(n + 1)))
            return oran(s.grIskOran[size_t(n)]);
    if (ad == u"grOTVBirimFiyati")
        return duzen ? QVariant(s.grOTVBirimFiyati) : QVariant(Sayi8(s.grOTVBirimFiyati));
    if (ad == u"grKDVTevOran") return s.grKDVTevOran;
    if (ad == u"grKDVTevTutar") return para(s.grKDVTevTutar);
    if (ad == u"grKdvOran") return oran(s.grKdvOran);
    if (ad == u"grGenisAciklama") return s.grGenisAciklama;
    if (ad == u"grDepo") return s.grDepo;
    if (ad == u"grBirimFiyatKDVDahil") return para(s.grBirimFiyatKDVDahil);
    // The row ids are a vector of their own beside the lines. The row number indexes both, so they
    // have to be kept the same length.
    if (ad == u"grFaturaSatirID") return fFatura->grFaturaSatirID[size_t(i.row())];
    // The factors start with the second unit, so gr2BirimCarpan is element 0 and gr5BirimCarpan
    // element 3.
    for (int n = 2; n <= 5; ++n)
        if (ad == QStringLiteral("gr%1BirimCarpan").arg(n)) {
            const double c = s.grBirimCarpan[size_t(n - 2)];
            return duzen ? QVariant(c)
                         : QVariant(c ? SysUtils::FormatFloat(QStringLiteral(",0.00;-,0.00"), c) : QString());
        }
    if (ad == u"grAktarilanMiktar") {
        // This vector may be shorter than the lines, since SatirEkle does not extend it; a row
        // beyond its end counts as 0.
        const double m = size_t(i.row()) < fFatura->grAktarilanMiktar.size()
                             ? fFatura->grAktarilanMiktar[size_t(i.row())]
                             : 0.0;
        return duzen ? QVariant(m) : QVariant(m ? Sayi8(m) : QString());
    }
    if (ad == u"grFaturaTESLIMTARIHI") {
        if (s.grFaturaTESLIMTARIHI.isEmpty()) return {};
        return duzen ? QVariant(s.grFaturaTESLIMTARIHI.value)
                     : QVariant(s.grFaturaTESLIMTARIHI.toQDate().toString(QStringLiteral("dd.MM.yyyy")));
    }
    // MetinHucresi and TamsayiHucresi return pointers for writing and therefore want a line that
    // is not const. The cast is used for reading only; nothing may be written through d here.
    G& d = const_cast<G&>(s);
    QVariant v;
    if (const QString* m = MetinHucresi(d, ad))
        v = *m;
    else if (const int32_t* n = TamsayiHucresi(d, ad))
        v = *n;
    else
        return {};
    // A list column shows the text of its item.
    if (const TcxCustomEditProperties* p = SutunEditoru(i.column()); p && !duzen)
        return p->GetDisplayText(EditorDegeri(ad, v));
    return v;
}

// HucreYaz emits the change signal and refreshes the totals itself, so none is emitted here. A
// false return tells the view that the value was refused.
bool TFaturaSatirModeli::setData(const QModelIndex& i, const QVariant& v, int Rol) {
    if (!i.isValid() || Rol != Qt::EditRole) return false;
    return fFatura->HucreYaz(i.row(), i.column(), v);
}

QVariant TFaturaSatirModeli::headerData(int Bolum, Qt::Orientation o, int Rol) const {
    if (o == Qt::Horizontal && Rol == Qt::DisplayRole && Bolum >= 0 && Bolum < Basliklar.size())
        return Basliklar[Bolum];
    // Only the unit price has a hint, naming the letter keys that the delegate's event filter
    // answers in that cell.
    if (o == Qt::Horizontal && Rol == Qt::ToolTipRole &&
        QLatin1String(kSutunlar[size_t(Bolum)].Ad) == u"grBirimFiyat")
        return QStringLiteral(
            "Yazılan Değerin Net/Brüt çevrimi için N ve B Harflerini Kullanınız. Son Fiyatlar "
            "İçin S Harfine Basınız.");
    return {};
}

// Whether a column can be typed into is fixed in kSutunlar. The same Duzenlenir flag decides where
// Enter stops, so a read-only column is also skipped by the keyboard.
Qt::ItemFlags TFaturaSatirModeli::flags(const QModelIndex& i) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(i);
    if (i.isValid() && kSutunlar[size_t(i.column())].Duzenlenir) f |= Qt::ItemIsEditable;
    return f;
}

// For lines replaced as a whole. A reset ends open editors and loses the current cell, so a change
// inside one line should use SatirYenile.
void TFaturaSatirModeli::Yenile() {
    beginResetModel();
    endResetModel();
}

// The whole row is announced, because one typed cell can change the discount, tax and total cells
// beside it.
void TFaturaSatirModeli::SatirYenile(int Satir) {
    emit dataChanged(index(Satir, 0), index(Satir, columnCount() - 1));
}

// ---- grid ----------------------------------------------------------------------------------------------

namespace {

// The editor's value against the cell's: a number as it reads (the price's text "10" is the cell's
// 10), a text as it stands.
bool DegerAyni(const QVariant& Yeni, const QVariant& Eski) {
    const int tur = Eski.typeId();
    // A null old value is compared as a number too, so that an empty rate cell left empty counts
    // as unchanged.
    if (Eski.isNull() || tur == QMetaType::Double || tur == QMetaType::Int || tur == QMetaType::LongLong) {
        bool ok = true;
        const double y = SayiOku(Yeni, &ok);
        // Text that cannot be read as a number counts as changed and is passed on, leaving the
        // refusal to HucreYaz.
        if (!ok) return false;
        const double e = Eski.toDouble();
        // The tolerance grows with the value: 1e-9 for anything up to 1, but 1e-6 for 1000. It
        // absorbs the loss from writing a double as text and reading it back.
        return std::abs(y - e) <= 1e-9 * std::max(1.0, std::abs(e));
    }
    return Yeni.toString() == Eski.toString();
}

// An editor the grid has closed: what it still says on its way out (its focus lost as it is
// hidden) is no longer the cell's.
bool EditorKapandi(const QWidget* e) {
    // The mark is a dynamic property set by TFaturaGrid when it closes an editor. Qt deletes the
    // widget later, so signals can still arrive from it in between.
    return e->property("kvKapandi").toBool();
}

// Enter in the barcode cell is the grid's: the entry is checked and the editor stays open.
class TSatirDelegesi : public QStyledItemDelegate {
public:
    // The delegate is owned by the grid. It keeps the screen for the checks and fills that a key
    // can start, and the grid for moving to another cell.
    TSatirDelegesi(TFatura* Fatura, TFaturaGrid* Grid)
        : QStyledItemDelegate(Grid), fFatura(Fatura), fGrid(Grid) {}

    // Chooses the editor by column: the shared list and date editors, the combo of the line's
    // units, the button edit for codes, a plain line edit for the two prices, and Qt's own editor
    // for the rest. Whatever is made is tagged with its cell.
    QWidget* createEditor(QWidget* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        // A price is typed as text: its eight decimals, and the letters of the price keys.
        const QString ad = QLatin1String(kSutunlar[size_t(i.column())].Ad);
        QWidget* e = nullptr;
        if (const TcxCustomEditProperties* k = SutunEditoru(i.column()))
            e = KitEditoru(k, p);
        else if (ad == u"grBirim")
            e = BirimEditoru(p, i.row());
        else if (TFatura::DugmeliSutun(ad))
            e = DugmeliEditor(p, i.row(), i.column());
        else if (ad == u"grBirimFiyat" || ad == u"grSatirDovizFiyati")
            e = new QLineEdit(p);
        else
            e = QStyledItemDelegate::createEditor(p, o, i);
        // The tags have three readers: the event filter learns its cell from them,
        // DuzenlemeyiBitir and reset recognise cell editors among the viewport's children, and
        // rowsAboutToBeRemoved finds those of the rows being removed.
        if (e) e->setProperty("satir", i.row()), e->setProperty("sutun", i.column());
        return e;
    }
    // The columns edited in the kit's editors.
    static bool KitSutunu(int Sutun) {
        // Has to name the same columns as the first three branches of createEditor. setEditorData
        // and setModelData cast the widget by this answer, and a column on one side only would be
        // loaded or stored wrongly.
        const QString ad = QLatin1String(kSutunlar[size_t(Sutun)].Ad);
        return SutunEditoru(Sutun) || ad == u"grBirim" || TFatura::DugmeliSutun(ad);
    }
    // Loads the cell into its editor. The kvYukleniyor mark is up only while the value goes in;
    // BirimEditoru reads it, since the unit combo would otherwise post the line's own unit back
    // and recalculate the line.
    void setEditorData(QWidget* e, const QModelIndex& i) const override {
        if (KitSutunu(i.column())) {
            const QString ad = QLatin1String(kSutunlar[size_t(i.column())].Ad);
            if (auto* w = qobject_cast<TcxCustomEdit*>(e)) {
                // The cell's own value going in is no choice of the user's to post.
                w->setProperty("kvYukleniyor", true);
                w->SetEditValue(EditorDegeri(ad, i.data(Qt::EditRole)));
                w->setProperty("kvYukleniyor", false);
                // A unit or a code is typed over: its text stays selected when the editor takes
                // the focus.
                if (MetinListesi(ad) && !SutunEditoru(i.column())) w->SetModified(true);
            }
            return;
        }
        QStyledItemDelegate::setEditorData(e, i);
    }
    // Takes the editor's value back to the model, after two filters: a kit editor must accept its
    // own text, and a plain editor must hold something other than the cell's present value.
    void setModelData(QWidget* e, QAbstractItemModel* m, const QModelIndex& i) const override {
        if (KitSutunu(i.column())) {
            auto* w = qobject_cast<TcxCustomEdit*>(e);
            // A text the editor refuses keeps the cell as it was.
            if (!w || !w->PostEditValue()) return;
            m->setData(i, HucreDegeri(QLatin1String(kSutunlar[size_t(i.column())].Ad), w->EditValue()),
                       Qt::EditRole);
            return;
        }
        // A cell left as it was changes nothing: an amount taken back would be calculated in reverse
        // (the price derived again from its net) only because the user passed through it.
        const QByteArray ozellik = e->metaObject()->userProperty().name();
        if (!ozellik.isEmpty() && DegerAyni(e->property(ozellik.constData()), i.data(Qt::EditRole))) return;
        QStyledItemDelegate::setModelData(e, m, i);
    }

protected:
    // Handles the keys with a meaning inside a cell before the editor sees them. Returning true
    // swallows the key, false gives it to the editor, and only plain cell editors fall through to
    // Qt's own handling at the end.
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* le = qobject_cast<QLineEdit*>(o);
        if (le && e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            // For a button edit the tags come from its inner line edit, where DugmeliEditor
            // repeats them, because that is the object that receives the keys.
            const int satir = le->property("satir").toInt();
            const int sutun = le->property("sutun").toInt();
            const QString ad = QLatin1String(kSutunlar[size_t(sutun)].Ad);
            const bool fiyat = ad == u"grBirimFiyat" || ad == u"grSatirDovizFiyati";
            // The cell's editor: the line edit itself, or the kit's editor around it.
            QWidget* editor = le;
            // Climbs from the inner line edit to the kit editor around it. closeEditor must be
            // given the widget createEditor returned, not a part of it.
            if (le->property("icEditor").toBool())
                for (QWidget* w = le->parentWidget(); w && editor == le; w = w->parentWidget())
                    if (qobject_cast<TcxCustomEdit*>(w)) editor = w;
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && ad == u"grBarkod") {
                const QString giris = le->text();
                // A refused entry clears the editor and keeps it open. That covers a short
                // quantity too: typing 5 and Enter writes 5 into the quantity and leaves the cell
                // ready for the next scan.
                const bool kabul = fFatura->Kalemler.BarkodDogrula(satir, giris);
                if (!kabul) {
                    le->clear();
                    return true;
                }
                const bool barkod = fFatura->BarkodGirildi;
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                // The barcode was a means of finding the stock, so the cell is blanked once the
                // line has been filled.
                fFatura->Hesap.Satirlar[size_t(satir)].grBarkod.clear();
                int hedef = satir;
                // After a recognised barcode a new line is opened for the next scan. An empty
                // entry is accepted as well but leaves BarkodGirildi false, so the editor reopens
                // on the same line.
                if (barkod) hedef = fFatura->SatirEkle();
                fGrid->HucreyiAc(hedef, sutun);
                return true;
            }
            // F12 and Ctrl+Space mean the same: open the list or menu that belongs to the cell.
            const bool menu = k->key() == Qt::Key_F12 ||
                              (k->key() == Qt::Key_Space && k->modifiers() & Qt::ControlModifier);
            if (menu && ad == u"grBirimFiyat") {
                fFatura->Kalemler.FiyatMenusunuGoster(le);
                return true;
            }
            if (menu && ad == u"grStokKodu") {
                // The text is copied before closeEditor, since the editor must not be read after
                // it has been given up.
                const QString kod = le->text();
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                fFatura->Kalemler.StokKoduDugmesi(satir, kod);
                return true;
            }
            // Plain letters only, so that Ctrl or Shift combinations still reach the editor.
            // Neither letter can be part of a price.
            if (fiyat && k->modifiers() == Qt::NoModifier &&
                (k->key() == Qt::Key_F || k->key() == Qt::Key_S)) {
                // "F": the account's prices; "S": the menu with the last prices.
                if (k->key() == Qt::Key_S) {
                    fFatura->Kalemler.FiyatMenusunuGoster(le);
                } else {
                    // The price dialog writes into the line itself, so the cell's editor is closed
                    // first, without posting the half-typed text.
                    emit closeEditor(le, QAbstractItemDelegate::NoHint);
                    fFatura->Kalemler.FiyatListesiniAc(satir, true);
                }
                return true;
            }
            if (fiyat && (k->key() == Qt::Key_N || k->key() == Qt::Key_B)) {
                // Takes the typed text as the price and converts it by the line's VAT rate: at 20
                // percent, 120 with N becomes 100, and 100 with B becomes 120.
                fFatura->Kalemler.FiyatKdvCevir(satir, sutun, SayiOku(le->text()), k->key() == Qt::Key_N);
                // The text is fetched back from the model, because HucreYaz has stored and
                // recalculated the price; keeping the old text would post the unconverted value
                // when the editor closes.
                le->setText(fFatura->Kalemler.grFaturaModel
                                ->data(fFatura->Kalemler.grFaturaModel->index(satir, sutun), Qt::EditRole)
                                .toString());
                return true;
            }
            // The rest is the kit editor's own.
            if (editor != le) return false;
        }
        // The line edit inside a kit editor is not the cell's editor: its focus and keys are the kit
        // editor's, which posts and closes itself.
        if (le && le->property("icEditor").toBool()) return false;
        return QStyledItemDelegate::eventFilter(o, e);
    }

private:
    // A code cell: the kit's button edit; its button closes the cell and opens the cell's list
    // with the typed text. Its line edit takes the cell's keys (Enter in the barcode, F12).
    QWidget* DugmeliEditor(QWidget* p, int Satir, int Sutun) const {
        TcxButtonEditProperties b;
        auto* e = static_cast<TcxCustomTextEdit*>(KitEditoru(&b, p));
        auto* self = const_cast<TSatirDelegesi*>(this);
        // The handler goes onto the editor's own properties, not onto b, which ends with this
        // method. The capture holds the cell's row and column, because the editor is already
        // closed when the list opens.
        e->Properties()->OnButtonClick = [self, e, Satir, Sutun](TcxCustomEdit*, int) {
            // Copied before the editor closes, for the list needs the text the user had typed.
            const QString metin = e->EditText();
            // Closed with the revert hint: the typed text is a search for the list and must not be
            // checked as a finished code.
            emit self->closeEditor(e, QAbstractItemDelegate::RevertModelCache);
            self->fFatura->Kalemler.HucreDugmesi(Satir, Sutun, metin);
        };
        QLineEdit* le = e->LineEdit();
        le->setProperty("satir", Satir);
        le->setProperty("sutun", Sutun);
        le->setProperty("icEditor", true);
        // The delegate filters the inner line edit directly, as key events go there and not to the
        // surrounding kit editor.
        le->installEventFilter(self);
        return e;
    }
    // The unit cell: the combo of the line's units; a unit chosen in its list goes into the line
    // at once.
    QWidget* BirimEditoru(QWidget* p, int Satir) const {
        // The choice of units differs from line to line, so the properties are asked for by row
        // and not taken from the shared column editors.
        TcxCustomEdit* e = KitEditoru(fFatura->grBirimGetPropertiesForEdit(Satir), p);
        auto* self = const_cast<TSatirDelegesi*>(this);
        QObject::connect(e, &TcxCustomEdit::editValueChanged, self, [self, e] {
            // Two changes are not the user's: the value being loaded and one arriving after the
            // editor was closed. Committing either would change the unit of a line nobody touched.
            if (!EditorKapandi(e) && !e->property("kvYukleniyor").toBool()) emit self->commitData(e);
        });
        return e;
    }
    // The kit's editor in the cell: it posts its value itself and says how the user left it.
    TcxCustomEdit* KitEditoru(const TcxCustomEditProperties* k, QWidget* p) const {
        // Common to the list, date, unit and button cells. The kit editor decides when the edit is
        // over and reports how; the handler below translates that into Qt's commit and close
        // signals.
        TcxCustomEdit* e = k->CreateEdit(p, true);
        e->setAutoFillBackground(true);
        auto* self = const_cast<TSatirDelegesi*>(this);
        // The connection is held in a shared pointer so that the lambda can cut itself off.
        // Closing an editor takes its focus, which could otherwise report a second end for the
        // same edit.
        auto bir = std::make_shared<QMetaObject::Connection>();
        *bir =
            QObject::connect(e, &TcxCustomEdit::inPlaceFinished, self, [self, e, bir](TcxInPlaceEnd nasil) {
                QObject::disconnect(*bir); // one end per edit
                if (EditorKapandi(e)) return;
                // Leaving by Tab, Enter or a click elsewhere stores the value; only Escape gives
                // it up.
                if (nasil != TcxInPlaceEnd::Escape) emit self->commitData(e);
                switch (nasil) {
                case TcxInPlaceEnd::Escape:
                    emit self->closeEditor(e, QAbstractItemDelegate::RevertModelCache);
                    return;
                case TcxInPlaceEnd::Tab:
                    emit self->closeEditor(e, QAbstractItemDelegate::EditNextItem);
                    return;
                case TcxInPlaceEnd::BackTab:
                    emit self->closeEditor(e, QAbstractItemDelegate::EditPreviousItem);
                    return;
                case TcxInPlaceEnd::FocusOut:
                    emit self->closeEditor(e, QAbstractItemDelegate::NoHint);
                    return;
                case TcxInPlaceEnd::Enter: // on to the next cell, as every cell does
                    // SubmitModelCache carries a meaning of its own here: TFaturaGrid::closeEditor
                    // reads it as "go to the next editable cell" and does not pass it on to
                    // QTableView.
                    emit self->closeEditor(e, QAbstractItemDelegate::SubmitModelCache);
                    return;
                }
            });
        return e;
    }

    TFatura* fFatura;
    TFaturaGrid* fGrid;
};

} // namespace

// Sets up the grid, its delegate and the button that imitates a new-item row above the lines. The
// button is a child of the view and not of the viewport, so it does not scroll with the lines.
TFaturaGrid::TFaturaGrid(TFatura* Fatura) : QTableView(Fatura), fFatura(Fatura) {
    setObjectName(QStringLiteral("grFatura"));
    fYeniSatir = new QPushButton(QStringLiteral("Yeni Satır Eklemek İçin Buraya Tıklayınız"), this);
    fYeniSatir->setObjectName(QStringLiteral("YeniSatir"));
    fYeniSatir->setFlat(true);
    // Without focus of its own, the button does not pull the focus out of an open cell editor
    // before YeniSatirEkle has stored what was typed there.
    fYeniSatir->setFocusPolicy(Qt::NoFocus);
    fYeniSatir->setCursor(Qt::PointingHandCursor);
    fYeniSatir->setStyleSheet(
        QStringLiteral("QPushButton { text-align: left; padding-left: 6px; color: palette(mid); "
                       "border: none; border-bottom: 1px solid palette(midlight); }"));
    connect(fYeniSatir, &QPushButton::clicked, this, [this] { YeniSatirEkle(); });
    setItemDelegate(new TSatirDelegesi(Fatura, this));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Typing on a selected cell starts editing at once; a single click only selects.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    setSortingEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(horizontalHeader(), &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu* m = BaslikMenusu(horizontalHeader()->logicalIndexAt(p));
        m->exec(horizontalHeader()->mapToGlobal(p));
        // The menu is built anew for the column under the pointer, so it is deleted after use;
        // deleteLater waits until the chosen action has finished.
        m->deleteLater();
    });
}

// Stores the open edit before adding the line, so the typed text lands in its own row, then opens
// the first cell that is visible and can be edited.
void TFaturaGrid::YeniSatirEkle() {
    DuzenlemeyiBitir();
    const int satir = fFatura->SatirEkle();
    setFocus();
    for (int c = 0; c < model()->columnCount(); ++c)
        if (!isColumnHidden(c) && kSutunlar[size_t(c)].Duzenlenir) {
            HucreyiAc(satir, c);
            return;
        }
}

// Keeps a strip of one row's height free between header and lines. With a header of 24 and rows of
// 20 pixels the top margin is 44: the header starts 44 above the viewport and the button 20 above
// it.
void TFaturaGrid::updateGeometries() {
    QTableView::updateGeometries();
    // The new-item row sits between the headers and the lines: the lines start below it.
    QHeaderView* h = horizontalHeader();
    const int yukseklik = verticalHeader()->defaultSectionSize();
    const int baslik = h->isHidden() ? 0 : h->height();
    const QMargins m = viewportMargins();
    // Changed only when it differs. Setting the margins resizes the viewport, which calls this
    // method again, so an unconditional call would keep laying the grid out.
    if (m.top() != baslik + yukseklik)
        setViewportMargins(m.left(), baslik + yukseklik, m.right(), m.bottom());
    const QRect v = viewport()->geometry();
    if (!h->isHidden()) h->setGeometry(v.left(), v.top() - yukseklik - baslik, v.width(), baslik);
    fYeniSatir->setGeometry(v.left(), v.top() - yukseklik, v.width(), yukseklik);
    // Raised after each layout so that the header or viewport does not cover the button.
    fYeniSatir->raise();
}

void TFaturaGrid::HucreyiAc(int Satir, int Sutun) {
    const QModelIndex i = model()->index(Satir, Sutun);
    setCurrentIndex(i);
    scrollTo(i); // an editor outside the visible part would be closed at once
    edit(i);
}

// Stores and closes an open cell edit at once. Saving, adding a line and the screen's destructor
// call it, because a value still in an editor is not yet in the lines.
void TFaturaGrid::DuzenlemeyiBitir() {
    if (state() != EditingState) return;
    // The delegate's editors sit on the viewport, marked with their cell.
    const QModelIndex i = currentIndex();
    // The open editor is searched for among the viewport's direct children, as QTableView offers
    // no public access to it. The row tag tells cell editors from other child widgets.
    for (QWidget* e : viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (e->property("satir").isValid() && e->isVisible()) { // a closed one waits to be deleted
            commitData(e);
            // Marked after the commit and before the close: the commit still has to pass, while
            // the focus loss caused by closing must no longer count. The base class method is
            // called because the grid's own would return at once for a marked editor.
            e->setProperty("kvKapandi", true);
            QTableView::closeEditor(e, QAbstractItemDelegate::NoHint);
        }
    // Closing an editor may move the current cell; the user stays where the edit was.
    setCurrentIndex(i);
}

// Moves to the next cell on the right that is visible and editable, and from the end of a row to
// the first such cell of the next, adding a line after the last. It selects the cell without
// opening an editor.
void TFaturaGrid::SonrakiHucre(int Satir, int Sutun) {
    const int n = model()->columnCount();
    for (int c = Sutun + 1; c < n; ++c)
        if (!isColumnHidden(c) && kSutunlar[size_t(c)].Duzenlenir) {
            setCurrentIndex(model()->index(Satir, c));
            return;
        }
    // The row is done: on to the first cell of the next line (a new one after the last).
    if (Satir + 1 >= fFatura->SatirSayisi()) fFatura->SatirEkle();
    for (int c = 0; c < n; ++c)
        if (!isColumnHidden(c) && kSutunlar[size_t(c)].Duzenlenir) {
            setCurrentIndex(model()->index(Satir + 1, c));
            return;
        }
}

void TFaturaGrid::keyPressEvent(QKeyEvent* e) {
    // Only outside editing. While an editor is open, Enter belongs to it, and the way onward comes
    // through closeEditor.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && state() != EditingState) {
        const QModelIndex i = currentIndex();
        if (i.isValid()) {
            SonrakiHucre(i.row(), i.column());
            return;
        }
    }
    QTableView::keyPressEvent(e);
}

// Qt calls this for each end of an edit. The mark set here makes the second call for the same
// widget harmless and lets the delegate ignore late signals from it.
void TFaturaGrid::closeEditor(QWidget* Editor, QAbstractItemDelegate::EndEditHint Ipucu) {
    if (!Editor || EditorKapandi(Editor)) return; // closed once already
    Editor->setProperty("kvKapandi", true);
    if (Ipucu == QAbstractItemDelegate::SubmitModelCache) {
        // The position is read before the base class closes the editor, so that the step to the
        // next cell starts from the one just edited.
        const QModelIndex i = currentIndex();
        QTableView::closeEditor(Editor, QAbstractItemDelegate::NoHint);
        if (i.isValid()) SonrakiHucre(i.row(), i.column());
        return;
    }
    QTableView::closeEditor(Editor, Ipucu);
}

void TFaturaGrid::reset() {
    // The lines are about to be replaced. Editors left from before are marked, so that their focus
    // loss does not write an old text into a new line with the same row number.
    for (QWidget* e : viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (e->property("satir").isValid()) e->setProperty("kvKapandi", true);
    QTableView::reset();
}

void TFaturaGrid::rowsAboutToBeRemoved(const QModelIndex& Ust, int Ilk, int Son) {
    // The loop touches only editors whose row tag lies in the removed range; an edit in another
    // line goes on.
    for (QWidget* e : viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (const QVariant s = e->property("satir"); s.isValid() && s.toInt() >= Ilk && s.toInt() <= Son)
            e->setProperty("kvKapandi", true);
    QTableView::rowsAboutToBeRemoved(Ust, Ilk, Son);
}

void TFaturaGrid::focusInEvent(QFocusEvent* e) {
    // An empty grid gets its first line as soon as it is entered, so there is a cell to type in.
    // During a conversion none is added, as the lines come from the source documents and a blank
    // one would stand before them.
    if (fFatura && fFatura->SatirSayisi() == 0 && !fFatura->DonusumdenAcildi) fFatura->SatirEkle();
    QTableView::focusInEvent(e);
}

void TFaturaGrid::focusOutEvent(QFocusEvent* e) {
    // The same when leaving, for the case that the user has removed the last line while in the
    // grid.
    if (fFatura && fFatura->SatirSayisi() == 0 && !fFatura->DonusumdenAcildi) fFatura->SatirEkle();
    QTableView::focusOutEvent(e);
}

} // namespace FaturaEkrani

namespace FaturaEkrani {

// Item values are the positions counted from 0, so ItemIndex and the stored value agree. The order
// of the captions therefore fixes the meaning of the numbers; new choices belong at the end.
TvxImageComboBox* SiraliSecenekler(std::initializer_list<const char16_t*> Ogeler) {
    auto* k = new TvxImageComboBox;
    int i = 0;
    for (const char16_t* m : Ogeler)
        k->Properties()->Add(QString::fromUtf16(m), Variant(i++));
    return k;
}

} // namespace FaturaEkrani

// ---- the frame -------------------------------------------------------------------------------------------

using namespace FaturaEkrani;

namespace {

// Baglam is the receiver of the connection: when it is destroyed Qt cuts the link, so a part's
// handler is not run after its screen has gone.
template <class F> void Degisince(TcxCustomEdit* e, QObject* Baglam, F f) {
    QObject::connect(e, &TcxCustomEdit::editValueChanged, Baglam, f);
}

// For lists whose values are not plain positions. ItemIndex and EditValue then differ, so code has
// to be clear about which of the two it sets.
TvxImageComboBox* Secenekler(std::initializer_list<std::pair<const char16_t*, Variant>> Ogeler) {
    auto* k = new TvxImageComboBox;
    for (const auto& [metin, deger] : Ogeler)
        k->Properties()->Add(QString::fromUtf16(metin), deger);
    return k;
}

TvxDateEdit* TarihEditoru() {
    auto* e = new TvxDateEdit;
    e->Properties()->DisplayFormat = QStringLiteral("dd/MM/yyyy");
    return e;
}

QTableWidget* Tablo(const QStringList& Basliklar) {
    auto* t = new QTableWidget(0, int(Basliklar.size()));
    t->setHorizontalHeaderLabels(Basliklar);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Totals are read, not worked in: no row takes the focus or a selection.
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFocusPolicy(Qt::NoFocus);
    t->horizontalHeader()->setStretchLastSection(true);
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 4);
    return t;
}

} // namespace

// Builds the screen with no kind and no document. Order matters: the line model must exist before
// the grid is built, the root layout before the bottom bar adds itself to it, and the header,
// lines and bar before the commands, which hang menus and actions on their widgets.
TFatura::TFatura(QWidget* parent) : TOlcekliFrame(parent) {
    setObjectName(QStringLiteral("Fatura"));
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->setObjectName(QStringLiteral("FrameKontrol1"));
    FrameKontrol1->Komutlar = {fkYeni, fkKayit, fkFarkliKayit, fkSil, fkYazdir, fkCikar, fkTaksit};
    FrameKontrol1->YazdirmaAyarlari.OtomatikYazdir = true;
    FrameKontrol1->YazdirmaAyarlari.OtomatikGonder = true;
    FrameKontrol1->DegisiklikKontrolu = true;
    FrameKontrol1->OnKomutYeni = [this](QObject*) { FrameKontrol1KomutYeni(); };
    FrameKontrol1->Bildirimler().OnEkranAyarlariDegisti = [this](QObject*) {
        FrameKontrol1EkranAyarlariDegisti();
    };
    FrameKontrol1->Bildirimler().OnAciklamaDegisti = [this](QObject*) { FrameKontrol1AciklamaDegisti(); };
    // The frame control's open and save commands come back here, so the buttons and the code take
    // the same paths, Ac and Kaydet.
    FrameKontrol1->OnAc = [this](QObject*, int32_t& Id) { Ac(Id, true, QString()); };
    FrameKontrol1->OnKaydet = [this](QObject*, bool& FarkliKaydet) { Kaydet(FarkliKaydet, true); };
    if (Kitaplik::Oturum().FirmaVeritabani)
        fOkuyucu = std::make_unique<FS::TVeritabaniSatirOkuyucu>(*Kitaplik::Oturum().FirmaVeritabani,
                                                                 &CariKaydi, TDateTime());
    // Without a database this passes null, and the calculation is left without a source for stock
    // and account data.
    Hesap.SetOkuyucu(fOkuyucu.get());
    Kalemler.grFaturaModel = new TFaturaSatirModeli(this);

    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(2, 2, 2, 2);
    ana->setSpacing(2);
    Bas.Kur();
    ana->addWidget(Bas.Yerlesim, 0);
    SekmeleriKur();
    ana->addWidget(TabKontrol, 1);
    Alt.Kur();
    Komut.Kur();
    KomutlariKur();
    // Validation names the field it refuses on.
    for (const auto& [ad, e] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"aIrsaliyeNo", Bas.aIrsaliyeNo},
             {"aIrsaliyeTarihi", Bas.aIrsaliyeTarihi},
             {"aDepoCikis", Bas.aDepoCikis},
             {"aDepoGiris", Bas.aDepoGiris},
             {"aStokKod", Bas.aStokKod},
             {"aStokGirisTuru", Bas.aStokGirisTuru},
             {"aStokCikisTuru", Bas.aStokCikisTuru},
             {"aOdemeSekli", Odeme.aOdemeSekli},
             {"aVadeGunSayisi", Bas.aVadeGunSayisi},
             {"aFaturaProfili", Bas.aFaturaProfili},
             {"aKDVIstisnaSebebi", EBelge.aKDVIstisnaSebebi},
             {"aEArsivOdemeTarihi", EBelge.aEArsivOdemeTarihi},
             {"aEArsivOdemeSekli", EBelge.aEArsivOdemeSekli},
             {"aEArsivOdemeSekliDigerAciklamasi", EBelge.aEArsivOdemeSekliDigerAciklamasi},
             {"aEArsivOdemeAracisiKodu", EBelge.aEArsivOdemeAracisiKodu}})
        e->setObjectName(QLatin1String(ad));
}

// Takes the screen apart in a fixed order: store the open cell, release the grid and its model,
// silence the code fields, and only then clear the focus. Clearing it earlier would run exit
// handlers and could open a selection list during destruction.
TFatura::~TFatura() {
    // A cell still being typed in is stored now: later, while the widgets go, its editor would
    // hand its text to a screen whose lines are gone.
    Kalemler.grFatura->DuzenlemeyiBitir();
    // The grid and its model ask the screen for its lines: they let go of it while it is whole,
    // before the base's destructor takes the focus from the grid and deletes them.
    Kalemler.grFatura->EkranBirakildi();
    Kalemler.grFatura->setModel(nullptr);
    // A code field left now checks nothing: the account or code it holds is not looked up (nor a new
    // one offered) for a screen that is going.
    for (KodGirisi::TvxKodEdit* e : findChildren<KodGirisi::TvxKodEdit*>())
        e->OnExit = nullptr;
    if (QWidget* odak = QApplication::focusWidget(); odak && isAncestorOf(odak)) odak->clearFocus();
}

// Creates the upper tabs. Their pages are made by several parts, so the calls that build them come
// before the loop that adds them.
void TFatura::SekmeleriKur() {
    TabKontrol = new QTabWidget(this);
    TabKontrol->setObjectName(QStringLiteral("TabKontrol"));
    TabStokKalemleri = new QWidget;
    auto* l = new QVBoxLayout(TabStokKalemleri);
    l->setContentsMargins(0, 0, 0, 0);
    Kalemler.Kur();
    auto* bolucu = new QSplitter(Qt::Vertical);
    bolucu->addWidget(Kalemler.grFatura);
    // Creates both AltGirisSekmeleri and the totals tabs, which the lines right below put side by
    // side.
    AltBolumuKur();
    auto* alt = new QWidget;
    auto* al = new QHBoxLayout(alt);
    al->setContentsMargins(0, 0, 0, 0);
    al->addWidget(AltGirisSekmeleri, 3);
    al->addWidget(Dip.ToplamSekmeleri, 2);
    bolucu->addWidget(alt);
    bolucu->setStretchFactor(0, 4);
    bolucu->setStretchFactor(1, 1);
    bolucu->setSizes({560, 180});
    l->addWidget(bolucu);

    Ek.NotSekmeleriKur();

    // The page has to exist before EBelge.Kur, which lays its fields out on it.
    tabeFatura = new QWidget;
    EBelge.Kur();

    for (auto [sayfa, baslik] : std::initializer_list<std::pair<QWidget*, const char16_t*>>{
             {TabStokKalemleri, u"&Stok Kalemleri"},
             {TabDetaylar, u"&Notlar"},
             {TabGenelSartlar, u"&Genel Şartlar"},
             {TabOdemeSartlari, u"&Ödeme Şartları"},
             {TabOzelAciklamalar, u"Özel &Açıklamalar"},
             {tabeFatura, u"&E-Fatura/E-Arşiv"}}) {
        TabKontrol->addTab(sayfa, QString::fromUtf16(baslik));
        // Remembers for each page the tab widget it sits in. KontrolOdagi uses this to bring a
        // page to the front when validation points at a field on it.
        fSekmeler.push_back({TabKontrol, {sayfa, QString::fromUtf16(baslik)}});
    }
}

void TFatura::AltBolumuKur() {
    Dip.Kur();

    AltGirisSekmeleri = new QTabWidget;
    AltGirisSekmeleri->setObjectName(QStringLiteral("AltGirisSekmeleri"));
    // Makes an empty page and hands its layout control back through y, which the matching part
    // then fills. The same y is used for one page after another, so each part must take it before
    // the next call.
    auto sayfa = [](TdxLayoutControl*& y) {
        auto* w = new QWidget;
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        y = new TdxLayoutControl(w);
        l->addWidget(y);
        return w;
    };
    TdxLayoutControl* y;
    TabOdeme = sayfa(y);
    Odeme.Kur(y);
    TabGenelIndirim = sayfa(y);
    Bas.IndirimSekmesiKur(y);
    TabOzelAlanlar = sayfa(y);
    Ek.OzelAlanlarKur(y);
    TabIthalatIhracat = sayfa(y);
    Ek.DosyaSekmesiKur(y);
    TabTeklifDetaylari = sayfa(y);
    Ek.TeklifDetaylariKur(y);
    for (auto [s, baslik] : std::initializer_list<std::pair<QWidget*, const char16_t*>>{
             {TabOdeme, u"Ö&deme"},
             {TabGenelIndirim, u"Genel İndirim"},
             {TabOzelAlanlar, u"Özel Alanla&r"},
             {TabIthalatIhracat, u"İt&halat / İhracat"},
             {TabTeklifDetaylari, u"Teklif Detayları"}}) {
        AltGirisSekmeleri->addTab(s, QString::fromUtf16(baslik));
        fSekmeler.push_back({AltGirisSekmeleri, {s, QString::fromUtf16(baslik)}});
    }
}

bool TFatura::eventFilter(QObject* o, QEvent* e) {
    // The journal label is no button, so its click is caught here as a left button release. The
    // event still goes on to the base class.
    if (o == Alt.aYevmiyeKaydi->Label() && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        Alt.aYevmiyeKaydiClick();
    return TOlcekliFrame::eventFilter(o, e);
}

// ---- the parts' editors ----------------------------------------------------------------------------

void TBaslikParcasi::Kur() {
    // Lays out the header for every kind of document at once; which groups are seen is decided
    // later by FrameKontrol1EkranAyarlariDegisti. The groups and items kept in members are those
    // it switches.
    Yerlesim = new TdxLayoutControl(&f);
    Yerlesim->setObjectName(QStringLiteral("lyustbaslikbilgileri"));
    // Layout work is held back until EndUpdate, so that the many items are arranged once and not
    // after each addition.
    Yerlesim->BeginUpdate();
    auto* kok = Yerlesim->Items();
    kok->SetCaption(QStringLiteral("ÜST BAŞLIK BİLGİLERİ"));
    auto* satir = kok->CreateGroup(QString(), ldHorizontal);

    dsCariHesap = satir->CreateGroup(QStringLiteral("Cari Hesap"));
    aCariKodu_BH = new KodGirisi::TvxKodEdit;
    aCariKodu_BH->setObjectName(QStringLiteral("aCariKodu_BH"));
    dxAnaItem26 = dsCariHesap->CreateItem(QStringLiteral("Cari Hesap "), aCariKodu_BH);
    dxAnaItem26->OnCaptionClick = [this](TdxLayoutItem*) { dxAnaItem26CaptionClick(); };
    // The taxpayer query's button beside the account code (its action is made with the others).
    fMukellefDugmesi = new QToolButton;
    fMukellefDugmesi->setFocusPolicy(Qt::NoFocus);
    dsCariHesap->CreateItem(QString(), fMukellefDugmesi);
    CerceveBaslik1 = new TvxLabel;
    CerceveBaslik1->SetCaption(QStringLiteral("E-FATURA MÜKELLEFİ"));
    CerceveBaslik1->setProperty("SabitMetin", true);
    // Shown through its item: the layout shows an item's control whenever it lays the form out.
    LMUKELLEFUYARISI = dsCariHesap->CreateItem(QString(), CerceveBaslik1);
    LMUKELLEFUYARISI->SetVisible(false);
    aAdresKodu = new TvxComboBox;
    dsCariHesap->CreateItem(QStringLiteral("Adres "), aAdresKodu)->SetVisible(false);
    aCariUnvani = new TvxLabel;
    dsCariHesap->CreateItem(QStringLiteral("Ünvanı "), aCariUnvani);
    aAdresi = new TvxLabel;
    dsCariHesap->CreateItem(QStringLiteral("Adresi "), aAdresi);
    aCariOzelKodlar = new TvxLabel;
    dsCariHesap->CreateItem(QStringLiteral("Özel Kodlar "), aCariOzelKodlar);
    LYTESLIMCARI = dsCariHesap->CreateGroup(QString(), ldHorizontal);
    aTeslimCariKodu = new KodGirisi::TvxKodEdit;
    aTeslimCariAdi = new TvxLabel;
    LYTESLIMCARI->CreateItem(QStringLiteral("Teslim Cari "), aTeslimCariKodu);
    LYTESLIMCARI->CreateItem(QString(), aTeslimCariAdi);

    dxgStok = satir->CreateGroup(QStringLiteral("Stok"));
    LYURETIM = dxgStok->CreateGroup(QString(), ldHorizontal);
    aStokKod = new KodGirisi::TvxKodEdit;
    aStokAdi = new TvxLabel;
    aUretimMiktari = new TvxSpinEdit;
    dxAnaItem2 = LYURETIM->CreateItem(QStringLiteral("Stok Kodu "), aStokKod);
    dxAnaItem2->OnCaptionClick = [this](TdxLayoutItem*) { dxAnaItem2CaptionClick(); };
    LYURETIM->CreateItem(QString(), aStokAdi);
    LURETIMMIKTARI = LYURETIM->CreateItem(QStringLiteral("Ürt. Miktar "), aUretimMiktari);
    aStokKod->setMinimumWidth(160); // a stock code is read whole, not scrolled
    aStokKod->OnExit = [this](KodGirisi::TvxKodEdit*) { aStokKodExit(); };
    aStokKod->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) { aStokKodPropertiesButtonClick(); };
    LYSTOKGIRISCIKIS = dxgStok->CreateGroup();
    aStokGirisTuru = SiraliSecenekler({u"Mal Sayım Fazlası", u"Hibe Olarak Alınan", u"Diğer Sebebler"});
    aStokCikisTuru =
        SiraliSecenekler({u"Mal Sayım Noksanı", u"Hibe Olarak Verilen", u"Hurda Çıkışı", u"Diğer Sebebler"});
    LSTOKGIRIS = LYSTOKGIRISCIKIS->CreateItem(QStringLiteral("Giriş Türü "), aStokGirisTuru);
    LSTOKCIKIS = LYSTOKGIRISCIKIS->CreateItem(QStringLiteral("Çıkış Türü "), aStokCikisTuru);
    LYVIRMAN = dxgStok->CreateGroup();
    aDepoCikis = new KodGirisi::TvxKodEdit;
    aDepoGiris = new KodGirisi::TvxKodEdit;
    aDepoCikisAdi = new TvxLabel;
    aDepoGirisAdi = new TvxLabel;
    LYVIRMAN->CreateItem(QStringLiteral("Çıkış Depo "), aDepoCikis);
    LYVIRMAN->CreateItem(QString(), aDepoCikisAdi);
    LYVIRMAN->CreateItem(QStringLiteral("Giriş Depo "), aDepoGiris);
    LYVIRMAN->CreateItem(QString(), aDepoGirisAdi);

    dxgFatura = satir->CreateGroup(QStringLiteral("Fatura"));
    aSatisTuru = SiraliSecenekler({u"Yurtiçi", u"Y.Kasa", u"Yurtdışı"});
    LSATISTURU = dxgFatura->CreateItem(QStringLiteral("Satış Türü "), aSatisTuru);
    aFaturaProfili = new TvxImageComboBox;
    // The edit value of an entry is the profile's text code. The profile tests of the screen
    // compare that text, so the position in this list carries no meaning.
    for (const FaturaTurleri::TEFaturaProfili& p : FaturaTurleri::EFaturaProfilleri())
        aFaturaProfili->Properties()->Add(p.Aciklama, Variant(p.Deger));
    LPROFIL = dxgFatura->CreateItem(QStringLiteral("Profil "), aFaturaProfili);
    aTarih = TarihEditoru();
    aTarih->setObjectName(QStringLiteral("aTarih"));
    LTARIH = dxgFatura->CreateItem(QStringLiteral("Fatura Tarihi "), aTarih);
    aFaturaNo = new TvxButtonEdit;
    aFaturaNo->setObjectName(QStringLiteral("aFaturaNo"));
    LFATURANO = dxgFatura->CreateItem(QStringLiteral("Fatura No "), aFaturaNo);
    LIRSALIYEGRUP = dxgFatura->CreateGroup();
    aIrsaliyeTarihi = TarihEditoru();
    aSaat = new TvxMaskEdit;
    aSaat->Properties()->EditMask = QStringLiteral("!90:00;1;_");
    aIrsaliyeNo = new TvxButtonEdit;
    LIRSALIYEGRUP->CreateItem(QStringLiteral("İrsaliye Tarihi "), aIrsaliyeTarihi);
    LIRSALIYEGRUP->CreateItem(QStringLiteral("İrsaliye Saati"), aSaat);
    LIRSALIYEGRUP->CreateItem(QStringLiteral("İrsaliye No "), aIrsaliyeNo);
    aTeslimTarihi = TarihEditoru();
    LTESLIMTARIHI = dxgFatura->CreateItem(QStringLiteral("Teslim Tarihi"), aTeslimTarihi);

    auto* vade = satir->CreateGroup(QStringLiteral("Vade, Depo"));
    LVADE = vade->CreateGroup(QString(), ldHorizontal);
    aVadesi = TarihEditoru();
    aVadeGunSayisi = new TvxCurrencyEdit;
    aVadeGunSayisi->Properties()->DecimalPlaces = 0;
    aVadeGunSayisi->Properties()->DisplayFormat = QStringLiteral("0");
    LVADE->CreateItem(QStringLiteral("Vadesi"), aVadesi);
    LVADE->CreateItem(QString(), aVadeGunSayisi);
    aDepo = new KodGirisi::TvxKodEdit;
    LDEPO = vade->CreateItem(QStringLiteral("Depo "), aDepo);
    LYTEKLIF2 = vade->CreateGroup(QStringLiteral("Teklif 1"));
    // The values run from 1 while positions run from 0: setting index 0 for a new offer gives the
    // value 1, "Beklemede".
    aSonDurum = Secenekler({{u"Beklemede", 1}, {u"Onaylandı", 2}, {u"Onaylanmadı", 3}});
    aTerminTarihi = TarihEditoru();
    aOdemeKosulu = SiraliSecenekler({u"Vadeli", u"Peşin"});
    aGecerlilikGunu = new TvxSpinEdit;
    LYTEKLIF2->CreateItem(QStringLiteral("Teklif Durumu "), aSonDurum);
    LYTEKLIF2->CreateItem(QStringLiteral("Termin Tarihi "), aTerminTarihi);
    LYTEKLIF2->CreateItem(QStringLiteral("Koşul/Geçerlilik "), aOdemeKosulu);
    LYTEKLIF2->CreateItem(QString(), aGecerlilikGunu);

    LDOVIZGRUP = satir->CreateGroup(QStringLiteral("Döviz"));
    aOrjinalDoviz = new TvxImageComboBox;
    aDovizCinsi = new TvxImageComboBox;
    aDovizCinsiRapor = new TvxImageComboBox;
    KavData::BelgeParaTuruKutusuDoldur(aOrjinalDoviz);
    KavData::DovizCinsiKutusuDoldur(aDovizCinsi, false);
    KavData::DovizCinsiKutusuDoldur(aDovizCinsiRapor, false);
    aDovizKuru = new TvxSpinEdit;
    aDovizKuruRapor = new TvxSpinEdit;
    for (TvxSpinEdit* k : {aDovizKuru, aDovizKuruRapor}) {
        // A spin edit made for floating point, because exchange rates need their decimals; the
        // display shows four.
        k->Properties()->ValueType = vtFloat;
        k->Properties()->DisplayFormat = QStringLiteral(",0.0000;-,0.0000");
        // The rate looked up again for the date and the account.
        k->Properties()->Buttons << TcxEditButton{};
        k->UpdateButtons();
    }
    LDOVIZGRUP->CreateItem(QStringLiteral("Orjinal Belge "), aOrjinalDoviz);
    auto* dk = LDOVIZGRUP->CreateGroup(QString(), ldHorizontal);
    dk->CreateItem(QStringLiteral("Döviz Cinsi/Kur "), aDovizCinsi);
    dk->CreateItem(QString(), aDovizKuru);
    DXGRAPORDOVIZ = LDOVIZGRUP->CreateGroup(QString(), ldHorizontal);
    DXGRAPORDOVIZ->CreateItem(QStringLiteral("Rapor Döviz/Kur "), aDovizCinsiRapor);
    DXGRAPORDOVIZ->CreateItem(QString(), aDovizKuruRapor);
    // Rows of a group, not groups of their own: no frame, their captions in line with the group's.
    for (TdxLayoutGroup* g : {LYTESLIMCARI, LYURETIM, LVADE, dk, DXGRAPORDOVIZ})
        g->SetShowBorder(false);

    lgOzelKodlar0 = satir->CreateGroup(QStringLiteral("Özel Kodlar 0"));
    aTakipNo = new TvxTextEdit;
    aPlasiyerKodu = new KodGirisi::TvxKodEdit;
    aIslemTarihi = TarihEditoru();
    lgOzelKodlar0->CreateItem(QStringLiteral("Takip No "), aTakipNo);
    lgOzelKodlar0->CreateItem(QStringLiteral("Plasiyer "), aPlasiyerKodu);
    lgOzelKodlar0->CreateItem(QStringLiteral("İşlem Tarihi "), aIslemTarihi);
    aHatirlat = SiraliSecenekler({u"Kapalı", u"Açık"});
    aHatirlatmaZamani = new TvxComboBox;
    aHatirlatmaZamani->Properties()->Items = {QStringLiteral("Zamanında"),   QStringLiteral("15 Dk Önce"),
                                              QStringLiteral("30 Dk Önce"),  QStringLiteral("1 Saat Önce"),
                                              QStringLiteral("2 Saat Önce"), QStringLiteral("3 Saat Önce"),
                                              QStringLiteral("1 Gün Önce"),  QStringLiteral("2 Gün Önce"),
                                              QStringLiteral("3 Gün Önce"),  QStringLiteral("1 Hafta Önce")};
    aHatirlatmaZamani->SetEditValue(QStringLiteral("1 Hafta Önce"));
    lgOzelKodlar0->CreateItem(QStringLiteral("Hatırlatma "), aHatirlat);
    lgOzelKodlar0->CreateItem(QString(), aHatirlatmaZamani);

    aAciklama = new TvxTextEdit;
    kok->CreateItem(QStringLiteral("Açıklama "), aAciklama);
    Yerlesim->EndUpdate();
    // Wide enough for a date, a number of the series and a rate with its decimals.
    for (QWidget* w :
         std::initializer_list<QWidget*>{aTarih, aIrsaliyeTarihi, aTeslimTarihi, aVadesi, aTerminTarihi,
                                         aIslemTarihi, aFaturaNo, aIrsaliyeNo, aDepo, aPlasiyerKodu})
        w->setMinimumWidth(110);
    for (QWidget* w : std::initializer_list<QWidget*>{aDovizCinsi, aDovizCinsiRapor, aVadeGunSayisi})
        w->setMinimumWidth(70);
    for (QWidget* w : std::initializer_list<QWidget*>{aDovizKuru, aDovizKuruRapor})
        w->setMinimumWidth(90);
    aCariKodu_BH->setMinimumWidth(140);

    // Handlers are attached once all fields exist, as many of them read or set other header
    // fields.
    aCariKodu_BH->OnExit = [this](KodGirisi::TvxKodEdit*) { f.aCariKodu_BHExit(); };
    aCariKodu_BH->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        aCariKodu_BHPropertiesButtonClick();
    };
    Degisince(aCariKodu_BH, &f, [this] { aCariKodu_BHPropertiesEditValueChanged(); });
    aTeslimCariKodu->OnExit = [this](KodGirisi::TvxKodEdit*) { f.aTeslimCariKoduExit(); };
    aTeslimCariKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        f.aTeslimCariKoduPropertiesButtonClick();
    };
    aPlasiyerKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        aPlasiyerKoduPropertiesButtonClick();
    };
    // A code the screen does not know and for which nothing is chosen from the list is refused.
    // The error text is cleared on success, since the editor hands it in filled.
    aPlasiyerKodu->Properties()->OnValidate = [this](TcxCustomEdit*, Variant& Deger, QString& Metin,
                                                     bool& Hata) {
        Hata = !f.aPlasiyerKoduPropertiesValidate(Deger);
        if (!Hata) Metin.clear();
    };
    aDepo->OnExit = [this](KodGirisi::TvxKodEdit*) { aDepoExit(); };
    aDepoCikis->OnExit = [this](KodGirisi::TvxKodEdit*) { aDepoCikisExit(); };
    aDepoGiris->OnExit = [this](KodGirisi::TvxKodEdit*) { aDepoGirisExit(); };
    aDepo->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) { aDepoPropertiesButtonClick(); };
    aDepoCikis->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        aDepoCikisPropertiesButtonClick();
    };
    aDepoGiris->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        aDepoGirisPropertiesButtonClick();
    };
    aFaturaNo->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        f.aFaturaNoPropertiesButtonClick();
    };
    Degisince(aFaturaNo, &f, [this] { aFaturaNoPropertiesEditValueChanged(); });
    aIrsaliyeNo->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        aIrsaliyeNoPropertiesButtonClick();
    };
    Degisince(aIrsaliyeNo, &f, [this] { aIrsaliyeNoPropertiesEditValueChanged(); });
    // Follows each change of the value, although the handler is named after leaving the field.
    Degisince(aVadeGunSayisi, &f, [this] { aVadeGunSayisiExit(); });
    Degisince(aDovizCinsi, &f, [this] { aDovizCinsiPropertiesEditValueChanged(); });
    Degisince(aDovizCinsiRapor, &f, [this] { aDovizCinsiRaporPropertiesEditValueChanged(); });
    Degisince(aOrjinalDoviz, &f, [this] { aOrjinalDovizPropertiesEditValueChanged(); });
    Degisince(aDovizKuru, &f, [this] { aDovizKuruPropertiesEditValueChanged(); });
    aDovizKuru->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        aDovizKuruPropertiesButtonClick();
    };
    aDovizKuruRapor->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        aDovizKuruRaporPropertiesButtonClick();
    };
    Degisince(aDovizKuruRapor, &f, [this] {
        // The report rate touches the totals only, so the lines are not priced again as they are
        // for the document rate.
        if (!f.fHesaplaniyor) {
            f.BelgeDovizleriniAl();
            f.Hesap.AltToplamlariHesapla();
            f.AltToplamlariGoster();
        }
    });
    Degisince(aTarih, &f, [this] { aTarihPropertiesEditValueChanged(); });
    Degisince(aVadesi, &f, [this] { aVadesiPropertiesEditValueChanged(); });
    Degisince(aIrsaliyeTarihi, &f, [this] { aIrsaliyeTarihiPropertiesEditValueChanged(); });
    Degisince(aSatisTuru, &f, [this] { aSatisTuruPropertiesEditValueChanged(); });
    Degisince(aFaturaProfili, &f, [this] { f.EBelge.aFaturaProfiliPropertiesEditValueChanged(); });
    Degisince(aHatirlat, &f, [this] { aHatirlatPropertiesEditValueChanged(); });
}

void TAltCubukParcasi::Kur() {
    // Creates the bar below the tabs: record information, neighbour buttons, history, files and
    // the approval state.
    auto* cubuk = new QWidget(&f);
    auto* l = new QHBoxLayout(cubuk);
    l->setContentsMargins(2, 0, 2, 0);
    auto dugme = [&](const QString& m) {
        auto* b = new QPushButton(m);
        // The buttons take no focus, so a click on them leaves the keyboard in the grid or the
        // header field.
        b->setFocusPolicy(Qt::NoFocus);
        l->addWidget(b);
        return b;
    };
    aYevmiyeKaydi = new TvxLabel;
    aYevmiyeKaydi->SetCaption(QStringLiteral("Yevmiye"));
    aYevmiyeKaydi->setProperty("SabitMetin", true);
    l->addWidget(aYevmiyeKaydi);
    aKayitBilgi = new TvxLabel;
    aKayitBilgi->SetCaption(QStringLiteral("ID: Yeni Kayıt"));
    l->addWidget(aKayitBilgi);
    aEntegre = SiraliSecenekler({u"Entegre Açık", u"Entegre Kapalı"});
    aEntegre->setFixedWidth(140);
    l->addWidget(aEntegre);
    aSonKayitEden = new TvxLabel;
    l->addWidget(aSonKayitEden);
    aOncekiKayit = dugme(QStringLiteral("<"));
    aSonrakiKayit = dugme(QStringLiteral(">"));
    aKayitGecmisi = dugme(QStringLiteral("Kayıt Geçmişi"));
    aDosyalar = dugme(QStringLiteral("Dosyalar"));
    aKurFarki = new TvxCheckBox;
    aKurFarki->Properties()->Caption = (QStringLiteral("Kur Farkı"));
    l->addWidget(aKurFarki);
    aOnayKontrol = SiraliSecenekler({u"Bekliyor", u"Kontrol Edildi", u"Onaylandı"});
    aOnayKontrol->setFixedWidth(140);
    l->addWidget(aOnayKontrol);
    aYazdirmaSayisi = new TvxLabel;
    l->addWidget(aYazdirmaSayisi);
    l->addStretch();
    QObject::connect(static_cast<QPushButton*>(aOncekiKayit), &QPushButton::clicked, &f,
                     [this] { aOncekiKayitClick(); });
    QObject::connect(static_cast<QPushButton*>(aSonrakiKayit), &QPushButton::clicked, &f,
                     [this] { aSonrakiKayitClick(); });
    QObject::connect(static_cast<QPushButton*>(aKayitGecmisi), &QPushButton::clicked, &f,
                     [this] { aKayitGecmisiGosterClick(); });
    QObject::connect(static_cast<QPushButton*>(aDosyalar), &QPushButton::clicked, &f,
                     [this] { aDosyalarClick(); });
    // The journal link opens the document's journal voucher.
    aYevmiyeKaydi->Label()->setCursor(Qt::PointingHandCursor);
    // Clicks on the label arrive at TFatura::eventFilter, which recognises this very label.
    aYevmiyeKaydi->Label()->installEventFilter(&f);
    // Appended to the frame's root layout, which must therefore exist before this method runs;
    // being added last puts the bar at the bottom.
    f.layout()->addWidget(cubuk);
}

void TKomutParcasi::Kur() {
    // Makes an action with its name, category and shortcut. It is added to the frame because Qt
    // answers a shortcut only for an action that belongs to a widget.
    auto aksiyon = [this](const char* Ad, const QString& Baslik, const QString& Tus) {
        auto* a = new QAction(Baslik, &f);
        a->setObjectName(QLatin1String(Ad));
        a->setProperty("Kategori", QStringLiteral("Diğer İşlemler"));
        if (!Tus.isEmpty()) a->setShortcut(QKeySequence(Tus));
        f.addAction(a);
        return a;
    };
    // The command objects of these actions belong to the screen's commands; each only starts its own.
    ActSiparistenAktar =
        aksiyon("ActSiparistenAktar", QStringLiteral("Sipariş'den Aktar"), QStringLiteral("Alt+A"));
    actStok_Hareketleri_Cari = aksiyon("actStok_Hareketleri_Cari", QStringLiteral("Stok Hareketleri (Cari)"),
                                       QStringLiteral("Alt+C"));
    actStok_Hareketleri_Stok =
        aksiyon("actStok_Hareketleri_Stok", QStringLiteral("Stok Hareketleri"), QStringLiteral("Alt+S"));
    actCariHareketler =
        aksiyon("actCariHareketler", QStringLiteral("Cari Hesap Hareketleri"), QStringLiteral("Alt+H"));
    actCariDetayliHareketler = aksiyon("actCariDetayliHareketler", QStringLiteral("Cari Detaylı Hareketler"),
                                       QStringLiteral("Alt+D"));
    actEFaturaOlustur =
        aksiyon("actEFaturaOlustur", QStringLiteral("e-Fatura Oluştur"), QStringLiteral("Alt+E"));
    // Starts hidden. SetFrameTipi also hides it again for users without a right to write.
    actEFaturaOlustur->setVisible(false);
    actFiyatlariGuncelle =
        aksiyon("actFiyatlariGuncelle", QStringLiteral("Fiyatları Güncelle"), QStringLiteral("Alt+G"));
    // Shown for production recipes only, by FrameKontrol1EkranAyarlariDegisti, and only to users
    // who may write.
    actFiyatlariGuncelle->setVisible(false);
    actBagliBelgeleriGoster = aksiyon("actBagliBelgeleriGoster", QStringLiteral("Bağlı Belgeleri Göster"),
                                      QStringLiteral("Alt+F11"));
    actExcelGonder =
        aksiyon("actExcelGonder", QStringLiteral("Satırları Excel Aktar"), QStringLiteral("Alt+X"));
    actEtiketBasimi = aksiyon("actEtiketBasimi", QStringLiteral("Etiket &Bastır"), QStringLiteral("Alt+B"));
    // The two commands of the e-invoice side; their keys work anywhere on the screen.
    for (QAction* a : {actEFaturaOlustur, actEtiketBasimi})
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(actEFaturaOlustur, &QAction::triggered, &f, [this] { OI_eFaturaOlusturGerceklestir(); });
    QObject::connect(actEtiketBasimi, &QAction::triggered, &f, [this] { OI_EtiketBasimiGerceklestir(); });
    actCariKodu_Mukellefmi = aksiyon("actCariKodu_Mukellefmi", QStringLiteral("..."), QString());
    actCariKodu_Mukellefmi->setToolTip(QStringLiteral(
        "Seçtiğiniz cari hesabın E-Fatura mükellefi olup olmadığını entegratör portalından sorgular."));
    // The button was made by the header part, so Bas.Kur has to have run. From here on it takes
    // its text, hint and enabled state from the action.
    f.Bas.fMukellefDugmesi->setDefaultAction(actCariKodu_Mukellefmi);
    QObject::connect(actCariKodu_Mukellefmi, &QAction::triggered, &f,
                     [this] { f.actCariKodu_MukellefmiExecute(); });
    PopFiyatBilgisi = new QMenu(&f);
    // Asks for the line at the moment of the click and not when the menu is built. Without a
    // current cell it gives -1, which the called methods turn away.
    const auto odak = [this] { return f.Kalemler.grFatura->currentIndex().row(); };
    QObject::connect(PopFiyatBilgisi->addAction(QStringLiteral("Cari Hesap Fiyatları")), &QAction::triggered,
                     &f, [this, odak] { f.Kalemler.FiyatListesiniAc(odak(), true); });
    QObject::connect(PopFiyatBilgisi->addAction(QStringLiteral("Stok Fiyatlar Listesi")), &QAction::triggered,
                     &f, [this, odak] { f.Kalemler.FiyatListesiniAc(odak(), false); });
    PopFiyatBilgisi->addSeparator();
    // The last prices: kinds 2 to 5 of the stock's price by kind, into the focused line's unit price.
    const QString sonFiyatlar[] = {
        QStringLiteral("TL - Son Alış Fiyatı"), QStringLiteral("TL - Son Satış Fiyatı"),
        QStringLiteral("Döviz - Son Alış Fiyatı"), QStringLiteral("Döviz - Son Satış Fiyatı")};
    for (int i = 0; i < 4; ++i)
        QObject::connect(PopFiyatBilgisi->addAction(sonFiyatlar[i]), &QAction::triggered, &f,
                         [this, odak, i] { f.Kalemler.SonFiyatiYaz(odak(), 2 + i); });
    // The number fields' menu: the document of the typed number opened in place of this one.
    popBelgeCagir = new QMenu(&f);
    QObject::connect(
        popBelgeCagir->addAction(QStringLiteral("Bu Belgeyi Çağır (Ekrandaki fatura kapatılılır)")),
        &QAction::triggered, &f, [this] { BuBelgeyiarEkrandakifaturakapatllr1Click(); });
    for (TvxButtonEdit* e : {f.Bas.aFaturaNo, f.Bas.aIrsaliyeNo}) {
        QLineEdit* l = e->LineEdit();
        // Replaces the line edit's standard menu on these two fields.
        l->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(l, &QWidget::customContextMenuRequested, &f, [this, e, l](const QPoint& p) {
            // One menu serves both number fields, so the field it was opened on is noted for the
            // command to read the number from.
            fBelgeCagiranAlan = e;
            popBelgeCagir->exec(l->mapToGlobal(p));
        });
    }
}

void TSatirParcasi::Kur() {
    // Puts the grid on the model made in the constructor and shows the columns that kSutunlar
    // marks as visible at the start. Fills and account data may show more later.
    grFatura = new TFaturaGrid(&f);
    grFatura->setModel(grFaturaModel);
    const auto& s = SutunTanimlari();
    for (size_t i = 0; i < s.size(); ++i)
        grFatura->setColumnHidden(int(i), !s[i].Gorunur);
    grFatura->horizontalHeader()->setDefaultSectionSize(84);
    grFatura->setColumnWidth(0, 34);
    // Columns are addressed by name and not by number, so a column added to the table in between
    // does not shift the widths.
    grFatura->setColumnWidth(SutunIndeksi(QStringLiteral("grBirim")), 60);
    grFatura->setColumnWidth(SutunIndeksi(QStringLiteral("grMiktar")), 70);
    grFatura->setColumnWidth(SutunIndeksi(QStringLiteral("grStokAdi")), 190);
    QObject::connect(grFatura, &QAbstractItemView::doubleClicked, &f, [this] { grFaturaCellDblClick(); });
}

void TEkAlanParcasi::NotSekmeleriKur() {
    auto memo = [] { return new TvxMemo; };
    f.TabDetaylar = new QWidget;
    auto* dl = new QVBoxLayout(f.TabDetaylar);
    aNotlar1_GY = memo();
    aNotlar2_GY = memo();
    aNotlar3_GY = memo();
    for (TvxMemo* m : {aNotlar1_GY, aNotlar2_GY, aNotlar3_GY})
        dl->addWidget(m);
    // Each offer tab: the template's code and name above the text.
    auto sablon = [&](KodGirisi::TvxKodEdit*& Kod, TvxLabel*& Ad, TvxMemo*& m, const char* KodAdi) {
        // Builds one page with a template code, its name and a memo. The editors come back through
        // the reference parameters, so one lambda serves the three pages.
        auto* w = new QWidget;
        auto* wl = new QVBoxLayout(w);
        auto* ust = new QHBoxLayout;
        Kod = new KodGirisi::TvxKodEdit;
        Kod->setObjectName(QLatin1String(KodAdi));
        Kod->setMinimumWidth(160);
        Ad = new TvxLabel;
        auto* baslik = new QLabel(QStringLiteral("Şablon Kodu "));
        baslik->setBuddy(Kod);
        ust->addWidget(baslik);
        ust->addWidget(Kod);
        ust->addWidget(Ad, 1);
        wl->addLayout(ust);
        m = memo();
        wl->addWidget(m);
        return w;
    };
    f.TabGenelSartlar =
        sablon(aGenelSartlarSablonu, aGenelSartlarSablonuAdi, aGenelSartlar, "aGenelSartlarSablonu");
    f.TabOdemeSartlari =
        sablon(aOdemeSartlariSablonu, aOdemeSartlariSablonuAdi, aOdemeSartlari, "aOdemeSartlariSablonu");
    f.TabOzelAciklamalar =
        sablon(aOzelAciklamaSablon, aOzelAciklamaSablonAdi, aOzelAciklamalar, "aOzelAciklamaSablon");
    // Leaving a template field checks the code; its button opens the list. Both stay with the part
    // and not with the page.
    aGenelSartlarSablonu->OnExit = [this](KodGirisi::TvxKodEdit*) { aGenelSartlarSablonuExit(); };
    aOdemeSartlariSablonu->OnExit = [this](KodGirisi::TvxKodEdit*) { aOdemeSartlariSablonuExit(); };
    aOzelAciklamaSablon->OnExit = [this](KodGirisi::TvxKodEdit*) { aOzelAciklamaSablonExit(); };
    aGenelSartlarSablonu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        aGenelSartlarSablonuPropertiesButtonClick();
    };
    aOdemeSartlariSablonu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        aOdemeSartlariSablonuPropertiesButtonClick();
    };
    aOzelAciklamaSablon->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        aOzelAciklamaSablonPropertiesButtonClick();
    };
}

void TEBelgeParcasi::Kur() {
    // Lays out the e-invoice page in three groups: invoice data, order and period, and online
    // sales with payment and shipping.
    auto* el = new QHBoxLayout(f.tabeFatura);
    auto* ey = new TdxLayoutControl(f.tabeFatura);
    el->addWidget(ey);
    ey->BeginUpdate();
    auto* eg = ey->Items()->CreateGroup(QString(), ldHorizontal);
    auto* g1 = eg->CreateGroup(QStringLiteral("e-Fatura Bilgileri"));
    aFaturaTuru = Secenekler({{u"Asıl", QStringLiteral("false")}, {u"Suret", QStringLiteral("true")}});
    g1->CreateItem(QStringLiteral(" Fatura Türü "), aFaturaTuru)->SetVisible(false);
    // The values are the texts stored for the invoice type. A new document sets "SATIS" or "IADE"
    // by these same texts, so they have to match letter for letter.
    aEFaturaTipi = Secenekler({{u"Satış", QStringLiteral("SATIS")},
                               {u"İade", QStringLiteral("IADE")},
                               {u"Tevkifat", QStringLiteral("TEVKIFAT")},
                               {u"İstisna", QStringLiteral("ISTISNA")},
                               {u"Özel Matrah", QStringLiteral("OZELMATRAH")},
                               {u"İhraç Kayıtlı", QStringLiteral("IHRACKAYITLI")}});
    g1->CreateItem(QStringLiteral("Fatura Tipi :"), aEFaturaTipi);
    aKDVIstisnaSebebi = new TvxImageComboBox;
    aOTVIstisnaSebebi = new TvxImageComboBox;
    aIhracKayitliSebebi = new TvxImageComboBox;
    g1->CreateItem(QStringLiteral("KDV İstisna Sebebi "), aKDVIstisnaSebebi);
    g1->CreateItem(QStringLiteral("ÖTV İstisna Sebebi "), aOTVIstisnaSebebi);
    aUUID = new TvxTextEdit;
    aUUID->Properties()->ReadOnly = true;
    g1->CreateItem(QStringLiteral("UUID"), aUUID);
    g1->CreateItem(QStringLiteral("İhraç Kayıtlı Sebebi "), aIhracKayitliSebebi);
    aEArsivIrsaliyeYerineGecer = new TvxCheckBox;
    aEArsivIrsaliyeYerineGecer->Properties()->Caption =
        (QStringLiteral("İrsaliye Yerine Geçer Notu Eklensin"));
    g1->CreateItem(QString(), aEArsivIrsaliyeYerineGecer);
    auto* g2 = eg->CreateGroup(QStringLiteral("Sipariş Bilgileri"));
    aSiparisTarihi = TarihEditoru();
    aSiparisNo = new TvxTextEdit;
    g2->CreateItem(QStringLiteral("Sipariş Tarihi"), aSiparisTarihi);
    g2->CreateItem(QStringLiteral("Sipariş No"), aSiparisNo);
    auto* g3 = g2->CreateGroup(QStringLiteral("Fatura Dönemi"));
    aFaturaDonem1 = TarihEditoru();
    aFaturaDonem2 = TarihEditoru();
    aDonemAciklama = new TvxTextEdit;
    g3->CreateItem(QStringLiteral("Başlangıç"), aFaturaDonem1);
    g3->CreateItem(QStringLiteral("Bitiş "), aFaturaDonem2);
    g3->CreateItem(QStringLiteral("Açıklama "), aDonemAciklama);
    auto* g4 = eg->CreateGroup(QStringLiteral("E-Ticaret"));
    auto* g41 = g4->CreateGroup(QStringLiteral("Ödeme Bilgileri"));
    // The codes are texts although they look like numbers, and their order on the list follows no
    // numbering; a stored document is matched by the code.
    aEArsivOdemeSekli = Secenekler({{u"Kredi Kartı / Banka Kartı", QStringLiteral("48")},
                                    {u"EFT / Havale", QStringLiteral("30")},
                                    {u"Kapıda Ödeme", QStringLiteral("10")},
                                    {u"Ödeme Aracısı", QStringLiteral("1")},
                                    {u"Diğer", QStringLiteral("97")}});
    aEArsivOdemeSekliDigerAciklamasi = new TvxTextEdit;
    aEArsivOdemeTarihi = TarihEditoru();
    aEArsivOdemeAracisiKodu = new TvxComboBox;
    aEArsivOdemeAracisiKodu->Properties()->Items = {QStringLiteral("PayU"),     QStringLiteral("iyzico"),
                                                    QStringLiteral("hepsipay"), QStringLiteral("iPara"),
                                                    QStringLiteral("Turkpos"),  QStringLiteral("PayTR")};
    g41->CreateItem(QStringLiteral("Ödeme Şekli "), aEArsivOdemeSekli);
    g41->CreateItem(QStringLiteral("Ödeme Şekli Açıklaması "), aEArsivOdemeSekliDigerAciklamasi);
    g41->CreateItem(QStringLiteral("Ödeme Tarihi"), aEArsivOdemeTarihi);
    g41->CreateItem(QStringLiteral("Ödeme Arcısı Kodu "), aEArsivOdemeAracisiKodu);
    auto* g42 = g4->CreateGroup(QStringLiteral("Gönderi Bilgileri (Kargo/Taşıyıcı)"));
    aEArsivGonderimTarihi = TarihEditoru();
    aEArsivTasiyisiciUnvani = new TvxTextEdit;
    aEArsivTasiyiciTCNo = new TvxTextEdit;
    g42->CreateItem(QStringLiteral("Gönderim Tarihi "), aEArsivGonderimTarihi);
    g42->CreateItem(QStringLiteral("Taşıyıcı Unvanı "), aEArsivTasiyisiciUnvani);
    g42->CreateItem(QStringLiteral("Taşıyıcı Vergi / Tc No "), aEArsivTasiyiciTCNo);
    ey->EndUpdate();
    // Hidden after EndUpdate, because the layout shows the controls of its items whenever it lays
    // the form out. Hiding them earlier would be undone.
    aKDVIstisnaSebebi->setVisible(false);
    aOTVIstisnaSebebi->setVisible(false);
    aIhracKayitliSebebi->setVisible(false);
    Degisince(aEFaturaTipi, &f, [this] { aEFaturaTipiPropertiesChange(); });
    Degisince(aEArsivOdemeSekli, &f, [this] { aEArsivOdemeSekliPropertiesEditValueChanged(); });
}

void TToplamParcasi::Kur() {
    // Creates the four result tables without rows; Dip.Goster fills them from the calculation.
    // They cannot be edited.
    ToplamSekmeleri = new QTabWidget;
    ToplamSekmeleri->setObjectName(QStringLiteral("ToplamSekmeleri"));
    cxGrid2 = Tablo(
        {QString(), QStringLiteral("RAP. DÖVİZ"), QStringLiteral("DÖVİZ"), QStringLiteral("YEREL PARA")});
    cxGrid2->setObjectName(QStringLiteral("grAltToplamlar"));
    cxGrid2->setMinimumHeight(87);
    grKDVDagilimi = Tablo({QStringLiteral("Oran"), QStringLiteral("Matrah"), QStringLiteral("KDV"),
                           QStringLiteral("Döviz Matrah"), QStringLiteral("Döviz KDV")});
    grOTVDagilimi =
        Tablo({QStringLiteral("Kod"), QStringLiteral("Oran"), QStringLiteral("Matrah"), QStringLiteral("ÖTV"),
               QStringLiteral("Döviz Matrah"), QStringLiteral("Döviz ÖTV")});
    grMiktarDagilimi = Tablo({QStringLiteral("Birim"), QStringLiteral("Miktar")});
    ToplamSekmeleri->addTab(cxGrid2, QStringLiteral("Toplamlar"));
    ToplamSekmeleri->addTab(grKDVDagilimi, QStringLiteral("K.D.V."));
    ToplamSekmeleri->addTab(grOTVDagilimi, QStringLiteral("Ö.T.V."));
    ToplamSekmeleri->addTab(grMiktarDagilimi, QStringLiteral("Miktar Dağılımı"));
}

void TBaslikParcasi::IndirimSekmesiKur(TdxLayoutControl* y) {
    // The eight chained rates side by side, under one caption.
    auto* gi = y->Items()->CreateGroup(QString(), ldHorizontal);
    for (int n = 0; n < 8; ++n) {
        // Rates and their handlers are tied by the index n, captured by value, so each editor
        // reports its own place in the chain.
        aIskOran[size_t(n)] = new TvxCurrencyEdit;
        aIskOran[size_t(n)]->Properties()->MaxLength = 7;
        gi->CreateItem(n == 0 ? QStringLiteral("Genel İndirim Oranları % ") : QString(), aIskOran[size_t(n)]);
        Degisince(aIskOran[size_t(n)], &f, [this, n] { aIskOranPropertiesEditValueChanged(n); });
    }
    aISKtutar = new TvxCurrencyEdit;
    aISKtutar->Properties()->DisplayFormat = QStringLiteral(",0.00;-,0.00");
    // The total discount can be typed as an amount as well, with a handler of its own beside the
    // rates.
    Degisince(aISKtutar, &f, [this] { aISKtutarPropertiesEditValueChanged(); });
    y->Items()->CreateItem(QStringLiteral("Toplam İndirim Tutarı"), aISKtutar);
    auto* not_ = new TvxLabel;
    not_->SetCaption(QStringLiteral("Bu bölüme gireceğiniz bilgiler tüm stok kalemlerine uygulanacaktır"));
    not_->setProperty("SabitMetin", true);
    not_->setObjectName(QStringLiteral("GenelIndirimNotu"));
    y->Items()->CreateItem(QString(), not_);
}

void TEkAlanParcasi::OzelAlanlarKur(TdxLayoutControl* y) {
    {
        auto* g = y->Items()->CreateGroup(QString(), ldHorizontal);
        auto* kodlar = g->CreateGroup();
        auto* digerleri = g->CreateGroup();
        // OzelAlanOgeleri is filled by fixed positions: 0 to 9 the codes, 10 to 12 the dates, 13
        // to 15 the amounts. OzelKodSatiriAyarla sets captions and visibility by the same numbers.
        for (size_t n = 0; n < erOzelKod.size(); ++n) {
            erOzelKod[n] = new KodGirisi::TvxKodEdit;
            OzelAlanOgeleri[n] = kodlar->CreateItem(QStringLiteral("Özel Kod %1").arg(n + 1), erOzelKod[n]);
            KodGirisi::TvxKodEdit* e = erOzelKod[n];
            // The group is looked up by the grid column's name, so a header field and the line
            // column with the same number draw on the same list of codes.
            const TGrupTuru tur = OzelKodGrubu(QStringLiteral("grOzelKod%1").arg(n + 1));
            // The editor and the group are captured by value, as the loop's own variables are gone
            // when the button is pressed.
            e->Properties()->OnButtonClick = [e, tur](TcxCustomEdit*, int) {
                QString kod;
                if (ListedenSec(KodGirisi::slGrup, tur, e->EditText().trimmed(), kod)) MetinYaz(e, kod);
            };
            // A code of the group (any text where the code is kept as free text), else the list.
            e->OnExit = [e, tur](KodGirisi::TvxKodEdit*) {
                const QString g = e->EditText().trimmed();
                Kitaplik::TGrupKaydi k;
                // An empty field and a known code pass as they are. GrupKaydiOku takes part in the
                // decision only for a code that was typed.
                if (g.isEmpty() || Kitaplik::GrupKaydiOku(Variant(g), 1, tur, k)) return;
                QString kod;
                // An unknown code opens the list with what was typed. Cancelling it empties the
                // field, so no code outside the group stays behind.
                MetinYaz(e, ListedenSec(KodGirisi::slGrup, tur, g, kod) &&
                                    Kitaplik::GrupKaydiOku(Variant(kod), 1, tur, k)
                                ? k.GrupKodu
                                : QString());
            };
        }
        for (size_t n = 0; n < 3; ++n) {
            erOzelTarih[n] = TarihEditoru();
            OzelAlanOgeleri[10 + n] =
                digerleri->CreateItem(QStringLiteral("Özel Tarih %1").arg(n + 1), erOzelTarih[n]);
        }
        for (size_t n = 0; n < 3; ++n) {
            erOzelTutar[n] = new TvxCurrencyEdit;
            OzelAlanOgeleri[13 + n] =
                digerleri->CreateItem(QStringLiteral("Özel Tutar %1").arg(n + 1), erOzelTutar[n]);
        }
    }
}

void TEkAlanParcasi::DosyaSekmesiKur(TdxLayoutControl* y) {
    // Import and export file codes share one pattern: checked on leaving the field, chosen from a
    // list with the button. The customs number is free text.
    aIthalatDosya = new KodGirisi::TvxKodEdit;
    aIthalatDosya->setObjectName(QStringLiteral("aIthalatDosya"));
    aIhracatDosya = new KodGirisi::TvxKodEdit;
    aIhracatDosya->setObjectName(QStringLiteral("aIhracatDosya"));
    aGumrukBeyanNo = new TvxTextEdit;
    aIthalatDosya->OnExit = [this](KodGirisi::TvxKodEdit*) { aIthalatDosyaExit(); };
    aIhracatDosya->OnExit = [this](KodGirisi::TvxKodEdit*) { aIhracatDosyaExit(); };
    aIthalatDosya->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        aIthalatDosyaPropertiesButtonClick();
    };
    aIhracatDosya->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        aIhracatDosyaPropertiesButtonClick();
    };
    y->Items()->CreateItem(QStringLiteral("İthalat Dosya"), aIthalatDosya);
    y->Items()->CreateItem(QStringLiteral("İhracat Dosya"), aIhracatDosya);
    y->Items()->CreateItem(QStringLiteral("Gümrük B.No "), aGumrukBeyanNo);
}

void TEkAlanParcasi::TeklifDetaylariKur(TdxLayoutControl* y) {
    // Offer details: two codes of a group with their names beside them, and a free text for the
    // place of delivery.
    aKurumIciNot = new KodGirisi::TvxKodEdit;
    aSevkiyatSekli = new KodGirisi::TvxKodEdit;
    aTeslimYeri = new TvxTextEdit;
    aKurumIciNotAdi = new TvxLabel;
    aSevkiyatSekliAdi = new TvxLabel;
    auto* kn = y->Items()->CreateGroup(QString(), ldHorizontal);
    kn->CreateItem(QStringLiteral("Kurum İçi Takip "), aKurumIciNot);
    kn->CreateItem(QString(), aKurumIciNotAdi);
    auto* ss = y->Items()->CreateGroup(QString(), ldHorizontal);
    ss->CreateItem(QStringLiteral("Sevkiyat Şekli "), aSevkiyatSekli);
    ss->CreateItem(QString(), aSevkiyatSekliAdi);
    aKurumIciNot->OnExit = [this](KodGirisi::TvxKodEdit*) { aKurumIciNotExit(); };
    aSevkiyatSekli->OnExit = [this](KodGirisi::TvxKodEdit*) { aSevkiyatSekliExit(); };
    aKurumIciNot->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        aKurumIciNotPropertiesButtonClick();
    };
    aSevkiyatSekli->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        aSevkiyatSekliPropertiesButtonClick();
    };
    y->Items()->CreateItem(QStringLiteral("Teslim Yeri "), aTeslimYeri);
}

// ---- kind ----------------------------------------------------------------------------------------------

TFaturaDegiskenleri TFatura::BelgeTuru() const {
    // While lines are being taken from other documents the answer also depends on the conversion's
    // table code, so the kind must be asked for anew and not kept across a change of
    // DonusumdenAcildi.
    return BelgeTuruBilgileri(fFrameTipi, DonusumdenAcildi, TTabloKodlari(DonusumTabloKodu));
}

void TFatura::SetFrameTipi(TFaturaFrameTipi Tip) {
    // Turns the empty frame into the screen of one kind. Captions, report name and command code
    // come first, then the fields, and the rights last, since the field settings may show an
    // action that the rights have to hide again.
    fFrameTipi = Tip;
    FrameKontrol1->Baslik = FrameBasligi(Tip);
    FrameKontrol1->RaporAdi = RaporAdi(Tip);
    FrameKontrol1->IslemKodu = BelgeTuruBilgileri(Tip).IslemTurKodu;
    FrameKontrol1EkranAyarlariDegisti();
    // The rights and the actions they allow go by the kind, so they follow every change of it.
    Yetkiler = YetkiKontrol::EkranKomutYetkileri(HakEkranAdi(Tip));
    // Any one of the three rights is enough to count as a writer.
    const bool yazar = Yetkiler.contains(YetkiKontrol::ytDuzelt) ||
                       Yetkiler.contains(YetkiKontrol::ytKayit) ||
                       Yetkiler.contains(YetkiKontrol::ytTamYetki);
    Komut.ActSiparistenAktar->setVisible(yazar && SiparistenAktarilir(Tip));
    if (!yazar) {
        Komut.actEFaturaOlustur->setVisible(false);
        Komut.actFiyatlariGuncelle->setVisible(false);
    }
}

bool TFatura::FaturaMi() const {
    return FaturaTurleri::FaturaMi(fFrameTipi);
}
bool TFatura::IrsaliyeMi() const {
    return FaturaTurleri::IrsaliyeMi(fFrameTipi);
}
bool TFatura::SiparisMi() const {
    return FaturaTurleri::SiparisMi(fFrameTipi);
}
bool TFatura::TeklifMi() const {
    return FaturaTurleri::TeklifMi(fFrameTipi);
}
// E-invoice profiles and the e-archive ones below are separate sets, told apart by the text value
// of the profile field. A new profile must be added to one of them to be treated as such.
bool TFatura::EFaturaProfiliMi() const {
    const QString p = ProfilDegeri(this);
    return p == u"TEMELFATURA" || p == u"TICARIFATURA" || p == u"IHRACAT" || p == u"YOLCUBERABERFATURA";
}
bool TFatura::EArsivProfiliMi() const {
    const QString p = ProfilDegeri(this);
    return p == u"EARSIV_KAGIT" || p == u"EARSIV_MAIL" || p == u"EARSIV_INT_KAGIT" || p == u"EARSIV_INT_MAIL";
}
// The four e-archive profiles combine two traits, sold over the internet and sent by mail. This
// test and the next each pick two of the four, with EARSIV_INT_MAIL in both.
bool TFatura::EArsivInternetProfiliMi() const {
    const QString p = ProfilDegeri(this);
    return p == u"EARSIV_INT_KAGIT" || p == u"EARSIV_INT_MAIL";
}
bool TFatura::EArsivMailProfiliMi() const {
    const QString p = ProfilDegeri(this);
    return p == u"EARSIV_MAIL" || p == u"EARSIV_INT_MAIL";
}
bool TFatura::IhracatProfiliMi() const {
    return ProfilDegeri(this) == u"IHRACAT";
}
bool TFatura::YolcuBeraberProfiliMi() const {
    return ProfilDegeri(this) == u"YOLCUBERABERFATURA";
}

void TFatura::SekmeGoster(QTabWidget* Sekmeler, QWidget* Sayfa, bool Gorunur) {
    // A page that is not in the given tab widget gives -1 and is passed over.
    const int i = Sekmeler->indexOf(Sayfa);
    if (i >= 0) Sekmeler->setTabVisible(i, Gorunur);
}

// Gorunur shows the dispatch note's date, time and number; IrsaliyeBasliklari only changes the
// title of the notes tab. Dispatch notes have the first without the second.
void TFatura::IrsaliyeGrubunuAyarla(bool Gorunur, bool IrsaliyeBasliklari) {
    Bas.LIRSALIYEGRUP->SetVisible(Gorunur);
    SekmeGoster(TabKontrol, TabDetaylar, TabKontrol->isTabVisible(TabKontrol->indexOf(TabDetaylar)));
    TabKontrol->setTabText(TabKontrol->indexOf(TabDetaylar),
                           IrsaliyeBasliklari ? QStringLiteral("İrsaliye Bilgisi ve Notlar")
                                              : QStringLiteral("Notlar"));
}

// Sets up fields, tabs and commands for the kind. It first puts everything back to a common state
// and then changes what the kind needs, so it can run again after a change of kind or settings
// without leaving traces of the previous one.
void TFatura::FrameKontrol1EkranAyarlariDegisti() {
    const auto t = fFrameTipi;
    // The field that takes the first focus is the account, unless the kind has none; those cases
    // set another one in the switch.
    FrameKontrol1->AktifKontrol = Bas.aCariKodu_BH;
    Bas.Yerlesim->BeginUpdate();
    Bas.LYTESLIMCARI->SetVisible(false);
    SekmeGoster(TabKontrol, TabDetaylar, true);
    for (QWidget* w : {TabGenelSartlar, TabOdemeSartlari, TabOzelAciklamalar})
        SekmeGoster(TabKontrol, w, false);
    SekmeGoster(AltGirisSekmeleri, TabTeklifDetaylari, false);
    SekmeGoster(AltGirisSekmeleri, TabOdeme, true);
    SekmeGoster(AltGirisSekmeleri, TabIthalatIhracat, true);
    SekmeGoster(AltGirisSekmeleri, TabGenelIndirim, true);
    // The page of special fields shows only when the firm has named at least one of them, which
    // the call reports after setting their captions.
    SekmeGoster(AltGirisSekmeleri, TabOzelAlanlar, OzelKodSatiriAyarla());
    Bas.LTESLIMTARIHI->SetVisible(false);
    Bas.LYTEKLIF2->SetVisible(false);
    Bas.LYSTOKGIRISCIKIS->SetVisible(false);
    Bas.LYVIRMAN->SetVisible(false);
    Bas.LYURETIM->SetVisible(false);
    Bas.dsCariHesap->SetVisible(true);
    Bas.LVADE->SetVisible(true);
    Bas.LDEPO->SetVisible(true);
    Bas.LTARIH->SetVisible(true);
    Bas.LFATURANO->SetVisible(true);
    Bas.LTARIH->SetCaption(QStringLiteral("Fatura Tarihi "));
    Bas.LFATURANO->SetCaption(QStringLiteral("Fatura No "));
    // Both checks are on unless the kind turns them off: documents without payment drop the first,
    // stock slips drop both.
    OdemeSekliniKontrolEt = CariHesapGirisiKontrolEt = true;
    Komut.actFiyatlariGuncelle->setVisible(false);
    FrameKontrol1->Komutlar = {fkYeni, fkKayit, fkFarkliKayit, fkSil, fkYazdir, fkCikar};
    Bas.LSATISTURU->SetVisible(t == ftSatis || t == ftAlistanIade || t == ftGelir);
    Bas.LPROFIL->SetVisible(t == ftSatis || t == ftAlistanIade || t == ftGelir);
    // Whether the delivery account is shown is the firm's choice, with its own setting for each
    // group of kinds.
    auto teslim = [&](uint8_t No) { Bas.LYTESLIMCARI->SetVisible(AyarEvet(No)); };
    // For kinds that carry no payment: the payment page goes, and with it the demand for a payment
    // form.
    auto odemesiz = [&] {
        OdemeSekliniKontrolEt = false;
        SekmeGoster(AltGirisSekmeleri, TabOdeme, false);
    };
    // Common base of stock slips, transfers and recipes, which have no account. It is called first
    // in those cases, since they then put their own captions and first field over its values.
    auto stokFisi = [&] {
        Bas.LTARIH->SetCaption(QStringLiteral("Tarih :"));
        Bas.LFATURANO->SetCaption(QStringLiteral("Belge No : "));
        Bas.dsCariHesap->SetVisible(false);
        odemesiz();
        SekmeGoster(AltGirisSekmeleri, TabIthalatIhracat, false);
        OdemeSekliniKontrolEt = CariHesapGirisiKontrolEt = false;
    };
    switch (t) {
    case ftSatis:
        FrameKontrol1->Komutlar += fkTaksit;
        FrameKontrol1->Komutlar += fkDigerIslemler;
        teslim(41);
        IrsaliyeGrubunuAyarla(true, true);
        break;
    case ftAlis:
        FrameKontrol1->Komutlar += fkDigerIslemler;
        teslim(39);
        IrsaliyeGrubunuAyarla(true, true);
        break;
    case ftSatistanIade:
    case ftGider:
        IrsaliyeGrubunuAyarla(true, true);
        break;
    case ftAlistanIade:
        FrameKontrol1->Komutlar += fkTaksit;
        IrsaliyeGrubunuAyarla(true, true);
        break;
    case ftGelir:
        FrameKontrol1->Komutlar += fkTaksit;
        IrsaliyeGrubunuAyarla(false, false);
        break;
    case ftAlisIrsaliyesi:
    case ftSatisIadeIrsaliyesi:
    case ftSatisIrsaliyesi:
    case ftAlimIadeIrsaliyesi:
        FrameKontrol1->Komutlar += fkDigerIslemler;
        Bas.LTARIH->SetVisible(false);
        Bas.LFATURANO->SetVisible(false);
        // Purchase dispatch notes and sales return notes share setting 40, the two others setting
        // 42.
        teslim(t == ftAlisIrsaliyesi || t == ftSatisIadeIrsaliyesi ? 40 : 42);
        odemesiz();
        IrsaliyeGrubunuAyarla(true, false);
        break;
    case ftSiparisAlinan:
    case ftSiparisVerilen:
        Bas.LTARIH->SetCaption(QStringLiteral("Sipariş Tarihi :"));
        Bas.LFATURANO->SetCaption(QStringLiteral("Sipariş No :"));
        Bas.LTESLIMTARIHI->SetVisible(true);
        teslim(42);
        odemesiz();
        SekmeGoster(AltGirisSekmeleri, TabIthalatIhracat, false);
        IrsaliyeGrubunuAyarla(false, false);
        break;
    case ftTeklifAlinan:
    case ftTeklifVerilen:
        // Offers swap the notes tab for the three text tabs with templates and have no warehouse.
        SekmeGoster(TabKontrol, TabDetaylar, false);
        for (QWidget* w : {TabGenelSartlar, TabOdemeSartlari, TabOzelAciklamalar})
            SekmeGoster(TabKontrol, w, true);
        SekmeGoster(AltGirisSekmeleri, TabTeklifDetaylari, true);
        Bas.LYTEKLIF2->SetVisible(true);
        Bas.LTARIH->SetCaption(QStringLiteral("Teklif Tarihi :"));
        Bas.LFATURANO->SetCaption(QStringLiteral("Teklif No : "));
        Bas.LDEPO->SetVisible(false);
        odemesiz();
        SekmeGoster(AltGirisSekmeleri, TabIthalatIhracat, false);
        IrsaliyeGrubunuAyarla(false, false);
        break;
    case ftSairGiris:
    case ftSairCikis:
        stokFisi();
        Bas.LYSTOKGIRISCIKIS->SetVisible(true);
        // The receipt and the issue slip share one group and each shows its own list of reasons.
        Bas.LSTOKGIRIS->SetVisible(t == ftSairGiris);
        Bas.LSTOKCIKIS->SetVisible(t == ftSairCikis);
        FrameKontrol1->AktifKontrol = t == ftSairGiris ? Bas.aStokGirisTuru : Bas.aStokCikisTuru;
        Bas.LVADE->SetVisible(false);
        IrsaliyeGrubunuAyarla(false, false);
        break;
    case ftDepoVirman:
        stokFisi();
        Bas.LVADE->SetVisible(false);
        FrameKontrol1->AktifKontrol = Bas.aTarih;
        Bas.LYVIRMAN->SetVisible(true);
        IrsaliyeGrubunuAyarla(false, false);
        break;
    case ftUretimRecetesi:
        stokFisi();
        Bas.LYURETIM->SetVisible(true);
        FrameKontrol1->AktifKontrol = Bas.aStokKod;
        Bas.LTARIH->SetCaption(QStringLiteral("Tarih : "));
        Bas.LFATURANO->SetCaption(QStringLiteral("Reçete No :"));
        Bas.LVADE->SetVisible(false);
        SekmeGoster(AltGirisSekmeleri, TabGenelIndirim, false);
        Komut.actFiyatlariGuncelle->setVisible(true);
        IrsaliyeGrubunuAyarla(false, false);
        break;
    default:
        IrsaliyeGrubunuAyarla(false, false);
        break;
    }
    // The box around the three stock groups would stay as an empty frame, so it is shown only when
    // one of them is.
    Bas.dxgStok->SetVisible(Bas.LYURETIM->Visible() || Bas.LYSTOKGIRISCIKIS->Visible() ||
                            Bas.LYVIRMAN->Visible());
    SekmeGoster(TabKontrol, tabeFatura, EBelgeTuruMu(t));
    bool altGorunur = false;
    // With no page left, the lower tab widget disappears as a whole; otherwise its first visible
    // page comes to the front, as the current one may just have been hidden.
    for (int i = 0; i < AltGirisSekmeleri->count(); ++i)
        altGorunur = altGorunur || AltGirisSekmeleri->isTabVisible(i);
    AltGirisSekmeleri->setVisible(altGorunur);
    for (int i = 0; i < AltGirisSekmeleri->count(); ++i)
        if (AltGirisSekmeleri->isTabVisible(i)) {
            AltGirisSekmeleri->setCurrentIndex(i);
            break;
        }
    // Done after the switch, which may have added the instalment command. Before the rights are
    // loaded nothing is taken away.
    if (YetkiKontrol::YetkilerYuklendi() &&
        !YetkiKontrol::ModulEkranYetkileri(YetkiKontrol::mdTaksit, 0).contains(YetkiKontrol::ytErisim))
        FrameKontrol1->Komutlar -= fkTaksit;
    Bas.Yerlesim->EndUpdate();
}

// Names the special code fields and columns as the firm has set them, hides the ones without a
// name, and returns whether any field of the page is visible.
bool TFatura::OzelKodSatiriAyarla() {
    // The caption setting and the free-text setting of each special code, and the grid column's.
    static const uint8_t basliklar[] = {1, 2, 3, 4, 89, 90, 91, 92, 93, 94};
    static const uint8_t turler[] = {35, 36, 37, 38, 83, 84, 85, 86, 87, 88};
    // Reads a setting as text, empty when the settings are closed, so that fields simply count as
    // unnamed then.
    const auto ayarMetni = [](uint8_t No) {
        if (!AyarlarAcik()) return QString();
        Variant v;
        ProgramAyarlari::AyarDegeriOku(No, v);
        return Donusumler::VarMetin(v).trimmed();
    };
    // The same for a column of the settings record that is addressed by name and not by number.
    const auto alanMetni = [](const char* Alan) {
        if (!AyarlarAcik()) return QString();
        return Donusumler::VarMetin(ProgramAyarlari::AyarKaynagi()->AlanDegeri(QLatin1String(Alan)))
            .trimmed();
    };
    bool gorunen = false;
    for (size_t n = 0; n < Ek.erOzelKod.size(); ++n) {
        // Shown when the firm named it (its column not blank); captioned by its setting.
        const bool adli =
            !alanMetni(QStringLiteral("OZEL_KOD%1").arg(n + 1).toLatin1().constData()).isEmpty();
        const QString baslik = adli ? ayarMetni(basliklar[n]) : QString();
        // The word "metin" in the setting marks a code kept as free text. Its field loses the list
        // button, as there is no group to choose from.
        const bool metin = ayarMetni(turler[n]) == u"metin";
        auto& dugmeler = Ek.erOzelKod[n]->Properties()->Buttons;
        for (auto& d : dugmeler)
            d.Visible = !metin;
        Ek.erOzelKod[n]->UpdateButtons();
        Ek.OzelAlanOgeleri[n]->SetCaption(baslik);
        Ek.OzelAlanOgeleri[n]->SetVisible(!baslik.isEmpty());
        gorunen = gorunen || !baslik.isEmpty();
        const int sutun = SutunIndeksi(QStringLiteral("grOzelKod%1").arg(n + 1));
        // The grid column differs from the header field: without a name it is not hidden but falls
        // back to "Özel Kod 1" and so on, because the user may show columns on his own.
        Kalemler.grFaturaModel->Basliklar[sutun] = ayarMetni(basliklar[n]).isEmpty()
                                                       ? QStringLiteral("Özel Kod %1").arg(n + 1)
                                                       : ayarMetni(basliklar[n]);
    }
    static const char* const alanlar[] = {"OZELTARIH1ACIKLAMA", "OZELTARIH2ACIKLAMA", "OZELTARIH3ACIKLAMA",
                                          "OZELTUTAR1ACIKLAMA", "OZELTUTAR2ACIKLAMA", "OZELTUTAR3ACIKLAMA"};
    for (size_t n = 0; n < 6; ++n) {
        const QString baslik = alanMetni(alanlar[n]);
        // The names in alanlar are in the order of the positions, dates before amounts: element 0
        // belongs to position 10 and element 3 to position 13.
        Ek.OzelAlanOgeleri[10 + n]->SetCaption(baslik);
        Ek.OzelAlanOgeleri[10 + n]->SetVisible(!baslik.isEmpty());
        gorunen = gorunen || !baslik.isEmpty();
    }
    Kalemler.grFaturaModel->BaslikYenile();
    return gorunen;
}

// ---- set-up and new document ----------------------------------------------------------------------------

void TFatura::FrameKontrol1Create() {
    // Finishes the set-up that depends on rights, settings and the kind, which is why
    // FaturaCerceveOlustur calls it after SetFrameTipi. While no rights are loaded, access counts
    // as given.
    const bool eFatura =
        !YetkiKontrol::YetkilerYuklendi() ||
        YetkiKontrol::ModulEkranYetkileri(YetkiKontrol::mdEFatura, 0).contains(YetkiKontrol::ytErisim);
    Komut.actCariKodu_Mukellefmi->setVisible(eFatura && Entegrator());
    Bas.fMukellefDugmesi->setVisible(Komut.actCariKodu_Mukellefmi->isVisible());
    EBelge.OTVIstisnaListesiDoldur();
    Dip.ToplamSekmeleri->setCurrentIndex(0);
    DipIskontoGirildi = false;
    Hesap.AltToplamlariHesapla();
    SutunBasliklariniAyarla();
    TabKontrol->setCurrentWidget(TabStokKalemleri);
    // A screen opened for a stored document or by a conversion already has its content, so the
    // blank document is made only without both.
    if (FrameKontrol1->IslemID < 1 && !DonusumdenAcildi) FrameKontrol1KomutYeni();
}

// Clears the screen for a new document and gives it its defaults. Ac and DonusturAc also come
// through here. Most of the work runs with fHesaplaniyor up, so the field handlers do not react to
// each value being set.
void TFatura::FrameKontrol1KomutYeni() {
    // Nothing is asked during a conversion, where DonusturAc has already put the question. The
    // default answer is no, so a hasty Enter keeps the unsaved document.
    if (FrameKontrol1->GetModified() && !DonusumdenAcildi &&
        Kitaplik::EkranArayuzu().MesajPenceresi(
            QStringLiteral("Ekrandaki bilgiyi kayıt etmediniz. Yinede devam etmek istiyormusunuz"),
            QStringLiteral("KAYIT EDİLMEMİŞ"), Kitaplik::mrSoru, {Kitaplik::dgEvet, Kitaplik::dgHayir},
            Kitaplik::dgHayir, nullptr) != Kitaplik::dgEvet)
        return;
    IptalEdilmis = false;
    fHesaplaniyor = true;
    // In a conversion this list holds the source documents still to be read, so it has to survive.
    if (!DonusumdenAcildi) DonusturulecekIslemIDler.clear();
    // Labels of fixed text (the journal link, the notes) are no document data.
    for (TcxCustomEdit* e : findChildren<TcxCustomEdit*>())
        if (e != Bas.aOrjinalDoviz && e != Bas.aDovizCinsi && e != Bas.aDovizCinsiRapor &&
            e != Bas.aHatirlatmaZamani && !e->property("SabitMetin").toBool())
            e->SetEditValue(Variant::null());
    CariKaydi = {};
    TeslimCariKaydi = {};
    Depo = DepoCikis = DepoGiris = {};
    Komut.KayitAlanlariniTemizle();
    StokKaydi = {};
    // Otherwise the next save would take the blank screen for the document shown before it.
    KayitliBelgeyiUnut();
    TabKontrol->setCurrentWidget(TabStokKalemleri);
    Dip.ToplamSekmeleri->setCurrentIndex(0);
    Bas.aDovizKuru->SetEditValue(1.0);
    SatirlariTemizle();
    // A conversion starts without a line, as the source documents bring theirs.
    if (!DonusumdenAcildi) SatirEkle();
    FrameKontrol1->IslemID = -1;
    SiparisSevkiyatTuru.clear();
    SiparisOdemeSekli.clear();
    Odeme.aOdemeSekli->SetItemIndex(0);
    Alt.aOnayKontrol->SetItemIndex(0);
    Bas.aSaat->SetEditValue(QTime::currentTime().toString(QStringLiteral("hh:mm")));
    Alt.aEntegre->SetItemIndex(OrtakIslemler::EkranGecisleri().VarsayilanEntegreAyari());
    Bas.aIslemTarihi->SetDate(SistemTarihi());
    Bas.aAdresKodu->setVisible(false);
    DipIskontoGirildi = Hesap.DipIskontoGirildi = false;
    // No value at all differs from a rate of 0 here: it says that no discount was typed in the
    // header, so the lines keep their own.
    Hesap.aIskOran.fill(std::nullopt);
    Hesap.aISKtutar.reset();
    Bas.KayitliAdresKodu.clear(); // a new document has no stored address to choose
    Bas.aHatirlat->SetItemIndex(0);
    Komut.actCariKodu_Mukellefmi->setEnabled(false);
    EBelge.aEArsivOdemeSekliDigerAciklamasi->setVisible(false);
    // Setting 120 switches the proposed number off. The number is a proposal only; whether it is
    // still free is found out when saving.
    if (!AyarEvet(120) && AyarlarAcik() && Kitaplik::Oturum().FirmaVeritabani) {
        const int kod = BelgeTuru().IslemTurKodu;
        // Which field receives the proposal goes by the kind: dispatch notes use their own number
        // field, other kinds the document number, and some get none.
        switch (OnerilenNumaraAlani(fFrameTipi)) {
        case naIrsaliyeNo:
            MetinYaz(Bas.aIrsaliyeNo,
                     OrtakIslemler::BelgeNoUret(*Kitaplik::Oturum().FirmaVeritabani, QString(), kod, 1));
            break;
        case naBelgeNo:
            // With an integrator the number of an e-document is not given here.
            if (!(EBelgeProfiliMi() && Entegrator()))
                Bas.BelgeNoOner(
                    OrtakIslemler::BelgeNoUret(*Kitaplik::Oturum().FirmaVeritabani, QString(), kod, 1));
            break;
        case naYok:
            break;
        }
    }
    if (TeklifMi()) Bas.aSonDurum->SetItemIndex(0);
    if (fFrameTipi == ftSairGiris) Bas.aStokGirisTuru->SetItemIndex(0);
    if (fFrameTipi == ftSairCikis) Bas.aStokCikisTuru->SetItemIndex(0);
    EBelge.aEFaturaTipi->SetEditValue(fFrameTipi == ftSatistanIade ? QStringLiteral("IADE")
                                                                   : QStringLiteral("SATIS"));
    // Set while the flag is still up, so the date handler does not compute the due date and the
    // rates for a half-filled header.
    Bas.aTarih->SetDate(SistemTarihi());
    if (IrsaliyeMi()) Bas.aIrsaliyeTarihi->SetDate(SistemTarihi());
    Bas.aOrjinalDoviz->SetItemIndex(0);
    Bas.aDovizCinsi->SetItemIndex(0);
    // Lowered before KurlariGuncelle, which raises and lowers the flag itself. The document rate
    // is fetched for the currency set above, then the report currency is chosen from the settings
    // and its rate fetched.
    fHesaplaniyor = false;
    Bas.KurlariGuncelle(true, false);
    Bas.aDovizCinsiRapor->SetItemIndex(Bas.aDovizCinsiRapor->Properties()->IndexOfValue(AyarTamsayi(82)));
    Bas.KurlariGuncelle(false, true);
    // With no previous account, the first one entered counts as new and brings its currency,
    // discounts and terms.
    OncekiCariHesap.clear();
    // Set with the flag down, so that the handler of the sales kind can run and put the payment
    // form and the account box in order.
    Bas.aSatisTuru->SetItemIndex(0);
    Alt.aSonKayitEden->setVisible(false);
    Alt.aYazdirmaSayisi->setVisible(false);
    BelgeDovizleriniAl();
    Hesap.AltToplamlariHesapla();
    AltToplamlariGoster();
    // Comes after the last field is written: each value set above may have marked the document as
    // changed, and a fresh document must not ask to be saved.
    FrameKontrol1->SetModified(false);
    Alt.aKayitBilgi->SetCaption(QStringLiteral("ID:"));
}

void TFatura::FrameKontrol1AciklamaDegisti() {
    // While a stored document is loading its own description must stand.
    if (EskiKayitAciliyor) return;
    const QString unvan = CariKaydi.Unvani.trimmed();
    const QString kisa = BelgeTuru().KisaAciklama;
    // Writes the short name of the kind, followed by " - " and the title when an account is
    // chosen. It replaces the whole text, so callers that must respect a typed description test
    // for an empty one first.
    Bas.aAciklama->SetEditValue(unvan.isEmpty() ? kisa : kisa + QStringLiteral(" - ") + unvan);
}

// Renames the amount columns for the document currency and then recalculates. The second half
// matters as much as the first: callers use this method after a change of currency to bring line
// prices and totals in step.
void TFatura::SutunBasliklariniAyarla() {
    // Index 1 of this list is a document kept in the foreign currency; its code is then added to
    // the amount captions, as in "Toplam Tutar USD".
    const bool doviz = Bas.aOrjinalDoviz->ItemIndex() == 1;
    const QString ek =
        doviz ? QStringLiteral(" ") + KavData::DovizKodu(Donusumler::VarTamsayi(Bas.aDovizCinsi->EditValue()))
              : QString();
    const std::pair<const char*, const char16_t*> tutarlar[] = {{"grBirimFiyat", u"Fiyat"},
                                                                {"grBirimFiyatKDVDahil", u"Fiyat KDV Dahil"},
                                                                {"grToplam", u"Toplam Tutar"},
                                                                {"grIskTutar", u"İndirim Tutarı"},
                                                                {"grAraToplam", u"Ara Toplam"},
                                                                {"grKdvTutar", u"KDV Tutarı"},
                                                                {"grGenelToplam", u"Genel Toplam"},
                                                                {"grOTVTutar", u"ÖTV Tutar"},
                                                                {"grOTVBirimFiyati", u"ÖTV Birim Fiyatı"},
                                                                {"grKDVTevTutar", u"Tevkifat Tutarı"},
                                                                {"grStopaj", u"Stopaj Tutar"},
                                                                {"grOzelIslem", u"Öİ Vergisi"}};
    // The captions are built from the plain text each time, so a currency code from before does
    // not pile up.
    for (const auto& [ad, baslik] : tutarlar)
        Kalemler.grFaturaModel->Basliklar[SutunIndeksi(QLatin1String(ad))] = QString::fromUtf16(baslik) + ek;
    Kalemler.grFaturaModel->Basliklar[SutunIndeksi(QStringLiteral("grStokKodu"))] =
        SatirKoduBasligi(fFrameTipi);
    Kalemler.grFaturaModel->Basliklar[SutunIndeksi(QStringLiteral("grStokAdi"))] =
        SatirAdiBasligi(fFrameTipi);
    Kalemler.grFaturaModel->BaslikYenile();
    // A column is at least as wide as its caption ("Genel Toplam USD" included).
    const QFontMetrics fm(Kalemler.grFatura->horizontalHeader()->font());
    for (int i = 0; i < Kalemler.grFaturaModel->columnCount(); ++i) {
        const int gereken =
            fm.horizontalAdvance(
                Kalemler.grFaturaModel->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString()) +
            14;
        // Columns are widened and not narrowed, which keeps a width the user has dragged larger.
        // The 14 pixels leave room around the text.
        if (Kalemler.grFatura->columnWidth(i) < gereken) Kalemler.grFatura->setColumnWidth(i, gereken);
    }
    // The header values have to be copied before the calculation, which works on Hesap.Belge and
    // not on the editors.
    BelgeDovizleriniAl();
    Hesap.SatirDovizFiyatlariniGuncelle();
    Hesap.AltToplamlariHesapla();
    AltToplamlariGoster();
}

// ---- header handlers -----------------------------------------------------------------------------------

TDateTime TFatura::BelgeTarihi() const {
    // A cleared date field gives an empty date, which callers test with isEmpty before looking up
    // a rate.
    return Bas.aTarih->EditValue().isNullOrEmpty() ? TDateTime() : Bas.aTarih->Date();
}

// Copies currency, rates and the like from the editors into the calculation. Hesap does not see
// the editors, so this has to come before each recalculation that depends on the header.
void TFatura::BelgeDovizleriniAl() {
    // Rates are real values (32,5 TL for a dollar is 32,5): taken as they stand.
    Hesap.Belge.aOrjinalDoviz = std::max(0, Bas.aOrjinalDoviz->ItemIndex());
    Hesap.Belge.aDovizCinsi = Donusumler::VarTamsayi(Bas.aDovizCinsi->EditValue());
    Hesap.Belge.aDovizKuru = Currency::fromDouble(
        Bas.aDovizKuru->Value().isNullOrEmpty() ? 0.0 : Bas.aDovizKuru->Value().toDouble());
    Hesap.Belge.aDovizCinsiRapor = Donusumler::VarTamsayi(Bas.aDovizCinsiRapor->EditValue());
    Hesap.Belge.aDovizKuruRapor = Currency::fromDouble(
        Bas.aDovizKuruRapor->Value().isNullOrEmpty() ? 0.0 : Bas.aDovizKuruRapor->Value().toDouble());
    // The reader answers from the account and date it was last told, so both are passed on along
    // with the rates.
    if (fOkuyucu) fOkuyucu->BelgeDegisti(&CariKaydi, BelgeTarihi());
}

// Takes the typed account into the document. It finds the record by code or by search text, falls
// back to the list, shows its details, and copies terms, currency and discounts when it is another
// account than last time. An empty field takes those values back.
void TFatura::aCariKodu_BHExit() {
    const QString metin = Bas.aCariKodu_BH->EditText().trimmed();
    if (!metin.isEmpty()) {
        Kitaplik::TCariKaydi k;
        if (KodGirisi::CariKaydiBul(metin, k) >= 0) {
            MetinYaz(Bas.aCariKodu_BH, k.Kodu);
        } else {
            // Nothing matched the text, so the list opens with it. After a cancel the field gets
            // the focus again and CariKaydi still holds the earlier account.
            KodGirisi::TSecimIstegi istek;
            istek.Tur = KodGirisi::slCari;
            istek.AramaMetni = metin;
            QString kod;
            if (!KodGirisi::SecimListesiAc(istek, kod) || !Kitaplik::CariKaydiOku(kod, 0, k)) {
                FrameKontrolunuOdakla(Bas.aCariKodu_BH);
                return;
            }
            MetinYaz(Bas.aCariKodu_BH, k.Kodu);
        }
        CariKaydi = k;
        Bas.aCariUnvani->SetCaption(k.Unvani);
        Bas.aAdresi->SetCaption((k.Adres1 + QStringLiteral(" ") + k.Adres2).trimmed());
        Bas.AdresKodlariniDoldur();
        // Fills in the account's term only where no positive number of days stands, so a typed
        // term survives leaving the field again.
        if (Bas.aVadeGunSayisi->Value().raw() <= 0)
            Bas.aVadeGunSayisi->SetEditValue(Currency(k.KacGunVadeliCalisiliyor));
        // The defaults below are copied once per change of account. Without this comparison,
        // merely passing through the field would overwrite a currency, term or representative that
        // the user had changed.
        if (k.Kodu != OncekiCariHesap) {
            Bas.aVadeGunSayisi->SetEditValue(Currency(k.KacGunVadeliCalisiliyor));
            Bas.aOrjinalDoviz->SetItemIndex(k.ORJINAL_DOVIZ == 1 ? 1 : 0);
            // A currency that is not on the list gives -1, which is raised to the first entry.
            Bas.aDovizCinsi->SetItemIndex(
                std::max(0, Bas.aDovizCinsi->Properties()->IndexOfValue(k.DOVIZ_CINSI)));
            MetinYaz(Bas.aPlasiyerKodu, k.PLASIYER);
            // An account marked "F" closes the integration, index 1; any other follows the
            // program's default.
            Alt.aEntegre->SetItemIndex(
                k.Entegre == u"F" ? 1 : OrtakIslemler::EkranGecisleri().VarsayilanEntegreAyari());
            const bool mukellef = k.eFaturaTabi == u"T";
            if (EBelgeTuruMu(fFrameTipi)) {
                // The taxpayer query is offered only while the account is not yet known as
                // registered.
                Komut.actCariKodu_Mukellefmi->setEnabled(!mukellef);
                Bas.aFaturaProfili->SetEditValue(mukellef ? Variant(QStringLiteral("TICARIFATURA"))
                                                          : Variant(QString()));
                // A registered account changes the numbering to that of e-documents, so the number
                // is proposed anew, but not for a stored document, whose number is its own.
                if (mukellef && FrameKontrol1->IslemID < 1) aFaturaNoPropertiesButtonClick();
            }
            Bas.MukellefUyarisiGoster(mukellef);
            // An account whose VAT is withheld shows the withholding columns.
            if (!k.KDV_TEVKIFAT.trimmed().isEmpty())
                for (const char* ad : {"grKDVTevOran", "grKDVTevTutar", "grTEVKIFATVergiKodu"})
                    Kalemler.grFatura->setColumnHidden(SutunIndeksi(QLatin1String(ad)), false);
            const QStringList kodlar = {k.OZEL_KOD1, k.OZEL_KOD2, k.OZEL_KOD3, k.OZEL_KOD4};
            bool dolu = false;
            for (const QString& o : kodlar)
                dolu = dolu || !o.trimmed().isEmpty();
            // Joined with bars when at least one code is filled; otherwise the label would show
            // nothing but the bars, so it is emptied and hidden.
            const QString etiket = dolu ? kodlar.join(QStringLiteral(" | ")) : QString();
            Bas.aCariOzelKodlar->SetCaption(etiket);
            Bas.aCariOzelKodlar->setToolTip(etiket);
            Bas.aCariOzelKodlar->setVisible(!etiket.trimmed().isEmpty());
            FrameKontrol1AciklamaDegisti();
        }
        // Also for an unchanged account, when the user has emptied the description.
        if (Bas.aAciklama->EditText().isEmpty()) FrameKontrol1AciklamaDegisti();
        Bas.VadeHesapla();
        // Set after the comparison above and read on the next exit; DonusturAc and Ac set it as
        // well after loading.
        OncekiCariHesap = k.Kodu;
    } else {
        // An emptied field undoes what an account brings: profile, term, currency, representative
        // and the captions. The empty OncekiCariHesap lets the same account be entered again as a
        // new one.
        CariKaydi = {};
        Komut.actCariKodu_Mukellefmi->setEnabled(true);
        Bas.aFaturaProfili->SetEditValue(QString());
        Bas.MukellefUyarisiGoster(false);
        OncekiCariHesap.clear();
        Bas.aVadeGunSayisi->SetEditValue(Currency());
        Bas.aOrjinalDoviz->SetItemIndex(0);
        Bas.aDovizCinsi->SetItemIndex(0);
        MetinYaz(Bas.aPlasiyerKodu, QString());
        Alt.aEntegre->SetItemIndex(OrtakIslemler::EkranGecisleri().VarsayilanEntegreAyari());
        FrameKontrol1AciklamaDegisti();
        Bas.aCariUnvani->SetCaption(QString());
        Bas.aAdresi->SetCaption(QString());
        Bas.aCariOzelKodlar->SetCaption(QString());
        Bas.aCariOzelKodlar->setToolTip(QString());
        Bas.aCariOzelKodlar->setVisible(false);
    }
    // The account's discounts go to the header while no line holds anything, and into the only
    // line when it is still empty.
    if (Bas.SatirlarBos()) {
        Bas.IskontoAlaniYaz();
        if (SatirSayisi() == 1) Kalemler.VarsayilanIskontolariYaz(0, true);
    }
    // The rate editor and the account may have changed, so the calculation and the line reader are
    // told before the next line is filled.
    BelgeDovizleriniAl();
}

// The delivery account: checked as the account is (code, title or tax number, else its list), then
// read by the code the field ends with.
void TFatura::aTeslimCariKoduExit() {
    KodGirisi::CariKoduKontrolEt(Bas.aTeslimCariKodu, Bas.aTeslimCariAdi, TeslimCariKaydi);
    if (!Kitaplik::CariKaydiOku(Bas.aTeslimCariKodu->EditText().trimmed(), 0, TeslimCariKaydi)) {
        // The record is blanked when the code does not read, so a delivery account from before is
        // not saved with this document. The name is wiped only for an empty field.
        TeslimCariKaydi = {};
        if (Bas.aTeslimCariKodu->EditText().trimmed().isEmpty()) Bas.aTeslimCariAdi->SetCaption(QString());
    }
}

void TFatura::aTeslimCariKoduPropertiesButtonClick() {
    KodGirisi::CariKoduListedenSec(Bas.aTeslimCariKodu, Bas.aTeslimCariAdi, TeslimCariKaydi);
}

namespace {
// The warehouse list; a chosen warehouse is read by its code and shown, a cancel (or a code that
// no longer reads) returns to the field.
void DepoListedenSec(KodGirisi::TvxKodEdit* e, TvxLabel* Etiket, Kitaplik::TDepoKaydi& Kayit) {
    QString kod;
    if (!ListedenSec(KodGirisi::slDepo, 0, QString(), kod) || !Kitaplik::DepoKaydiOku(kod, 0, Kayit)) {
        FrameKontrolunuOdakla(e);
        return;
    }
    MetinYaz(e, Kayit.DepoKodu);
    if (Etiket) Etiket->SetCaption(Kayit.DepoAdi);
}

void DepoOku(KodGirisi::TvxKodEdit* e, TvxLabel* Etiket, Kitaplik::TDepoKaydi& Kayit) {
    // The name is cleared first, so that it does not stand beside a code it does not belong to if
    // the list is then cancelled.
    if (Etiket) Etiket->SetCaption(QString());
    const QString kod = e->EditText().trimmed();
    if (kod.isEmpty()) return;
    if (Kitaplik::DepoKaydiOku(kod, 0, Kayit)) {
        // The code is written back as the record spells it, whatever the user's spelling was.
        MetinYaz(e, Kayit.DepoKodu);
        if (Etiket) Etiket->SetCaption(Kayit.DepoAdi);
        return;
    }
    DepoListedenSec(e, Etiket, Kayit);
}

// A transfer's warehouse left: read as any warehouse, and the description renewed when its code
// is not the one last left.
void VirmanDeposuOku(TFatura& f, KodGirisi::TvxKodEdit* e, TvxLabel* Etiket, Kitaplik::TDepoKaydi& Kayit,
                     QString& Onceki) {
    DepoOku(e, Etiket, Kayit);
    if (e->EditText() != Onceki) f.FrameKontrol1AciklamaDegisti();
    Onceki = e->EditText();
}
} // namespace

// Prices the lines anew after a change of rate. Header values first, then the lines, then the
// whole grid and the totals; the argument tells the calculation whether the document has a date.
void TFatura::KurDegisinceFiyatlariGuncelle() {
    BelgeDovizleriniAl();
    Hesap.KurDegisinceFiyatlariGuncelle(!BelgeTarihi().isEmpty());
    Kalemler.grFaturaModel->Yenile();
    AltToplamlariGoster();
}

void TFatura::aFaturaNoPropertiesButtonClick() {
    // With an integrator the e-document's number is not given on this screen, and without a
    // database there is no sequence to draw from.
    if ((EBelgeProfiliMi() && Entegrator()) || !Kitaplik::Oturum().FirmaVeritabani) return;
    if (EBelgeTuruMu(fFrameTipi) && EBelgeProfiliMi()) {
        // Written without BelgeNoOner, so this number is not remembered as the program's proposal.
        MetinYaz(Bas.aFaturaNo, Bas.EBelgeNoOner());
        return;
    }
    Bas.BelgeNoOner(OrtakIslemler::BelgeNoUret(*Kitaplik::Oturum().FirmaVeritabani, QString(),
                                               BelgeTuru().IslemTurKodu, 1));
}

namespace {
// Another document may be opened over the screen's: it has no unsaved changes, or the user lets them go.
bool DegisikliklerBirakilir(const TFrameKontrol* Kontrol) {
    // The question comes only with unsaved changes, and its default answer is no. A yes alone
    // allows the other document; closing the window does not.
    return !Kontrol->GetModified() ||
           Kitaplik::EkranArayuzu().MesajPenceresi(
               QStringLiteral("Ekrandaki değişiklikleri kayıt etmediniz. Devam ederseniz bu değişiklikler "
                              "kaybolacaktır. Onaylıyor musunuz ?"),
               QStringLiteral("DİKKAT, KAYIT AÇILIYOR !"), Kitaplik::mrSoru,
               {Kitaplik::dgEvet, Kitaplik::dgHayir}, Kitaplik::dgHayir, nullptr) == Kitaplik::dgEvet;
}

// A short text without digits, typed where a number goes: a series prefix, not a number.
bool SeriOnEkiMi(const QString& Metin, int EnFazla) {
    // "A" or "ABC" is a prefix for a limit of 3, "A1" is not, since it holds a digit. An empty
    // text is none either, so clearing the field starts no numbering.
    return !Metin.isEmpty() && Metin.size() <= EnFazla &&
           std::none_of(Metin.begin(), Metin.end(), [](QChar c) { return c.isDigit(); });
}
} // namespace

bool TFatura::aPlasiyerKoduPropertiesValidate(Variant& Deger) {
    // A blank representative is allowed, and without a database there is nothing to check against,
    // so both pass.
    const QString kod = Deger.isNullOrEmpty() ? QString() : Deger.toString().trimmed();
    if (kod.isEmpty() || !Kitaplik::Oturum().FirmaVeritabani) return true;
    if (BelgeBaslikVerileri::PlasiyerVar(*Kitaplik::Oturum().FirmaVeritabani, kod)) return true;
    // Refused; a representative chosen in the list takes its place.
    QString secilen;
    // The list opens with the refused code. A choice replaces the value through the reference, and
    // a cancel leaves it refused.
    if (!ListedenSec(KodGirisi::slPlasiyer, 0, kod, secilen)) return false;
    Deger = Variant(secilen);
    return true;
}

void TFatura::actCariKodu_MukellefmiExecute() {
    // Asks the integrator whether the account is a registered e-invoice taxpayer and keeps the
    // answer. Each failure ends with a message or return before anything is written.
    if (!OrtakIslemler::EFaturaOnKosullari()) return;
    const QString no = CariKaydi.Vergi_No_Tcno.trimmed();
    EntegratorBaglantisi::TBasitSonuc sonuc;
    // Two ways of failing: the query could not be made, or it came back without success. Neither
    // says anything about the taxpayer, so the account card is left alone.
    if (!OrtakIslemler::EBelgeSorgusu().EFaturaMukellefiSorgula(no, sonuc) || !sonuc.Basarili) {
        Kitaplik::EkranArayuzu().MesajPenceresi(
            QStringLiteral("Sorgulama yapılamadı. Lütfen internet bağlantınızı kontrol edin ve entegratör "
                           "ayarlarınızı gözden geçirin."),
            QStringLiteral("DİKKAT !"), Kitaplik::mrDikkat1, {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
        return;
    }
    const bool kayitli = Donusumler::VarMantiksal(sonuc.Sonuc);
    if (kayitli) {
        QApplication::beep();
        Kitaplik::EkranArayuzu().MesajPenceresi(
            QStringLiteral("Bu firma E-Fatura Mükellefidir.\r\nCari kartı ayarlarınız E-Fatura mükellefi "
                           "olacak şekilde değiştirilmiştir."),
            QStringLiteral("E-FATURA MÜKELLEFİ"), Kitaplik::mrDikkat2, {Kitaplik::dgTamam}, Kitaplik::dgTamam,
            nullptr);
    } else {
        Kitaplik::EkranArayuzu().MesajPenceresi(
            QStringLiteral("%1 Vergi/TC kimlik numaralı firma E-Fatura mükellefi değildir.").arg(no),
            QStringLiteral("E-FATURA MÜKELLEFİ DEĞİL"), Kitaplik::mrDikkat1, {Kitaplik::dgTamam},
            Kitaplik::dgTamam, nullptr);
    }
    // The answer is written to the account card and to the record in memory, so the screen and the
    // card agree without reading the account again.
    if (Kitaplik::Oturum().FirmaVeritabani && !CariKaydi.Kodu.isEmpty()) {
        BelgeBaslikVerileri::CariEFaturaTabiYaz(*Kitaplik::Oturum().FirmaVeritabani, CariKaydi.Kodu, kayitli);
        CariKaydi.eFaturaTabi = kayitli ? QStringLiteral("T") : QStringLiteral("F");
    }
    Bas.MukellefUyarisiGoster(kayitli);
}

// ---- opening ---------------------------------------------------------------------------------------------

void TFatura::BaslikOku(const FaturaEkrani::TFaturaEkrani& Belge, bool Donusum, bool IlkKaynak) {
    Bas.Oku(Belge, Donusum, IlkKaynak);
}

void TFatura::KayitliBelgeyiUnut() {
    // The pair identifies the stored document the screen was loaded from. The id -1 and no
    // last-change stamp mean that there is none.
    BelgeModeli.IslemID = -1;
    BelgeModeli.OkunanSonKayit.reset();
}

// Puts a loaded document on the screen. The account goes first, because leaving its field copies
// that account's defaults; the stored header then overwrites them with what was saved.
void TFatura::BelgeyiGoster(const FaturaEkrani::TFaturaEkrani& Belge) {
    BelgeModeli.IslemID = Belge.IslemID;
    BelgeModeli.OkunanSonKayit = Belge.OkunanSonKayit;
    MetinYaz(Bas.aCariKodu_BH, Belge.aCariKodu);
    Bas.KayitliAdresKodu = Belge.aCariAdresKodu;
    // Emptied so that the account counts as changed and its details are shown in full, even when
    // it is the one shown before.
    OncekiCariHesap.clear();
    aCariKodu_BHExit();
    BaslikOku(Belge, false, true);
    // Keeps the handler of the sales kind quiet, which would set another payment form and could
    // empty the account.
    fHesaplaniyor = true;
    Bas.aSatisTuru->SetItemIndex(Belge.aSatisTuru);
    fHesaplaniyor = false;
    // The lines are taken over as stored and not calculated again, together with their row ids,
    // which must stay in the same order.
    Hesap.Satirlar = Belge.Hesap.Satirlar;
    grFaturaSatirID = Belge.grFaturaSatirID;
    Kalemler.grFaturaModel->Yenile();
}

// Opens a stored document, or a new one for a negative id. Everything between the two settings of
// EskiKayitAciliyor runs with the handlers held back, so stored rates, dates and descriptions are
// not replaced by fresh ones.
void TFatura::Ac(int Islem_ID, bool FrameGoster, const QString& CariKod) {
    if (!DegisikliklerBirakilir(FrameKontrol1)) return;
    (void)FrameGoster;
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Belge Açılıyor..."), false);
    // The notice is taken down when the method ends, also if loading throws.
    const TScopeGuard kumSaati([] { Kitaplik::EkranArayuzu().KumSaati(false, QString(), false); });
    EskiKayitAciliyor = Hesap.EskiKayitAciliyor = true;
    DonusturulecekIslemIDler.clear();
    OnerilenBelgeNo.clear(); // a stored document's number is its own
    // No repainting while lines are cleared and loaded; switched on again below, once the grid is
    // complete.
    Kalemler.grFatura->setUpdatesEnabled(false);
    SatirlariTemizle();
    // Set before the account is loaded: aCariKodu_BHExit proposes a number only for an id below 1
    // and would otherwise renumber a stored document.
    FrameKontrol1->IslemID = Islem_ID;
    if (Islem_ID < 0) {
        EskiKayitAciliyor = Hesap.EskiKayitAciliyor = false;
        // The user has already let the changes go, so the blank document must not ask a second
        // time.
        FrameKontrol1->SetModified(false);
        FrameKontrol1KomutYeni();
        if (!CariKod.isEmpty()) {
            MetinYaz(Bas.aCariKodu_BH, CariKod);
            aCariKodu_BHExit();
        }
    } else if (Kitaplik::Oturum().FirmaVeritabani) {
        FaturaEkrani::TFaturaEkrani belge;
        // A document that cannot be loaded still goes through the same display path with an empty
        // header, which clears the fields of the one shown before.
        if (!FaturaEkrani::BelgeYukle(*Kitaplik::Oturum().FirmaVeritabani, nullptr, Islem_ID, fFrameTipi,
                                      belge)) {
            // A document no longer there: its empty header, and no lines.
            OrtakIslemler::TIslemListesiKaydi bos;
            OrtakIslemler::IslemListesiKaydiTemizle(bos);
            belge = FaturaEkrani::TFaturaEkrani();
            belge.Tip = fFrameTipi;
            FaturaEkrani::BaslikKaydiOku(bos, belge);
        }
        BelgeyiGoster(belge);
        // Reads the warehouse record for the loaded code; kinds that hide the field skip this, as
        // the check could open a list.
        if (Bas.LDEPO->Visible()) Bas.aDepoExit();
        // Marks the loaded account as the known one, so that leaving its field unchanged later
        // does not put its defaults over the stored values.
        OncekiCariHesap = Bas.aCariKodu_BH->EditText();
    }
    Kalemler.grFatura->setUpdatesEnabled(true);
    DipIskontoGirildi = Hesap.DipIskontoGirildi = false;
    // Lowered before the columns are renamed, since from here on recalculation and the handlers
    // should work normally again.
    EskiKayitAciliyor = Hesap.EskiKayitAciliyor = false;
    SutunBasliklariniAyarla();
    // The first field follows the kind: the account as a rule, the stock for a recipe and the
    // reason for stock slips.
    QWidget* odak = Bas.aCariKodu_BH;
    if (fFrameTipi == ftUretimRecetesi) odak = Bas.aStokKod;
    if (fFrameTipi == ftSairGiris) odak = Bas.aStokGirisTuru;
    if (fFrameTipi == ftSairCikis) odak = Bas.aStokCikisTuru;
    FrameKontrolunuOdakla(odak);
    Alt.aSonKayitEden->setVisible(Islem_ID >= 0);
    Alt.aYazdirmaSayisi->setVisible(Islem_ID >= 0);
    if (Islem_ID >= 0) Alt.aKayitBilgi->SetCaption(QStringLiteral("ID: ") + QString::number(Islem_ID));
    BelgeDovizleriniAl();
    Hesap.AltToplamlariHesapla();
    // Only after the totals are calculated are the general discount rates brought in line with the
    // loaded lines.
    GenelIndirimOranlariniGuncelle();
    AltToplamlariGoster();
    // Loading has written to many editors; the document counts as unchanged only from here.
    FrameKontrol1->SetModified(false);
}

// Makes one new document out of the source documents in DonusturulecekIslemIDler. The result is
// the number of sources, or 0 when the user keeps the present document. The new one is not stored;
// it waits on the screen with the id -1.
int TFatura::DonusturAc(int DonusenIslemTurKodu, int TabloKoduAcilan) {
    if (!DegisikliklerBirakilir(FrameKontrol1)) return 0;
    // Raised before the blank document is made, which then keeps the list of sources, asks nothing
    // and adds no line. BelgeTuru answers for the conversion as long as this is up.
    DonusumdenAcildi = Hesap.DonusumdenAcildi = true;
    DonusumIslemTurKodu = DonusenIslemTurKodu;
    if (TabloKoduAcilan == tkstok)
        DonusumTabloKodu = tkstokIrsaliye;
    else if (TabloKoduAcilan == tkTeklif)
        DonusumTabloKodu = tkStokTeklif;
    else if (TabloKoduAcilan == tkSiparis)
        DonusumTabloKodu = tkStokSiparis;
    // The user has agreed already, so the next call must find nothing to ask about.
    FrameKontrol1->SetModified(false);
    FrameKontrol1KomutYeni();
    // Worked through as a copy, so that the loop does not depend on the member while the header
    // handlers run.
    const std::vector<int32_t> kaynaklar = DonusturulecekIslemIDler;
    const int n = int(kaynaklar.size());
    Kalemler.grFatura->setUpdatesEnabled(false);
    for (int i = 0; i < n && Kitaplik::Oturum().FirmaVeritabani; ++i) {
        // The source's header as the document being made reads it; its lines below, by the
        // source's kind.
        OrtakIslemler::TIslemListesiKaydi k;
        OrtakIslemler::IslemListesiKaydiniOku(*Kitaplik::Oturum().FirmaVeritabani, nullptr,
                                              kaynaklar[size_t(i)], k);
        FaturaEkrani::TFaturaEkrani kaynak;
        kaynak.Tip = fFrameTipi;
        FaturaEkrani::BaslikKaydiOku(k, kaynak);
        MetinYaz(Bas.aCariKodu_BH, kaynak.aCariKodu);
        Bas.KayitliAdresKodu = kaynak.aCariAdresKodu;
        // OncekiCariHesap holds the account of the source before, so a second document of the same
        // account does not bring the defaults again.
        aCariKodu_BHExit();
        // The last argument marks the first source; later ones add lines to a header that already
        // has its values.
        BaslikOku(kaynak, true, i == 0);
        // A sale abroad stays one; the sales kind's handler then sets the payment form.
        Bas.aSatisTuru->LockChangeEvents(true);
        // Only "abroad" is taken over as index 2; the other sales kinds become domestic, index 0.
        // The change event is held back and the handler called once by hand, so it runs even when
        // the index stays the same.
        Bas.aSatisTuru->SetItemIndex(kaynak.aSatisTuru == FaturaEkrani::stYurtdisi ? 2 : 0);
        Bas.aSatisTuru->LockChangeEvents(false, false);
        Bas.aSatisTuruPropertiesEditValueChanged();
        SatirlariYukle(kaynaklar[size_t(i)]);
        OncekiCariHesap = Bas.aCariKodu_BH->EditText();
    }
    Kalemler.grFatura->setUpdatesEnabled(true);
    if (!(EBelgeProfiliMi() && Entegrator()) && Kitaplik::Oturum().FirmaVeritabani)
        Bas.BelgeNoOner(OrtakIslemler::BelgeNoUret(*Kitaplik::Oturum().FirmaVeritabani, QString(),
                                                   BelgeTuru().IslemTurKodu, 1));
    // Lowered after the number is drawn, because the number goes by the kind as it stands during
    // the conversion.
    DonusumdenAcildi = Hesap.DonusumdenAcildi = false;
    FrameKontrol1->IslemID = -1;
    SutunBasliklariniAyarla();
    FrameKontrol1->SetModified(false);
    return n;
}

// Appends the lines of one document to those present, which lets a conversion collect several
// sources. Callers that want a single document clear the lines first.
void TFatura::SatirlariYukle(int Islem_ID) {
    if (!Kitaplik::Oturum().FirmaVeritabani) return;
    const auto bilgi = BelgeTuru();
    // A conversion reads the lines under the source's command code, while the frame's kind stays
    // that of the document being made.
    const int kod = DonusumdenAcildi ? DonusumIslemTurKodu : bilgi.IslemTurKodu;
    auto satirlar = BelgeSatirlari::SatirlariOku(*Kitaplik::Oturum().FirmaVeritabani, nullptr, Islem_ID,
                                                 fFrameTipi, kod, bilgi.TabloKodu);
    for (auto& s : satirlar) {
        Hesap.Satirlar.push_back(std::move(s.Hucre));
        // Pushed together with the line, so the ids stay in step with the rows.
        grFaturaSatirID.push_back(s.grFaturaSatirID);
    }
    Kalemler.grFaturaModel->Yenile();
}

// ---- lines ---------------------------------------------------------------------------------------------

void TFatura::SatirlariTemizle() {
    // The three vectors are indexed by the same row number and are emptied together. The model is
    // reset afterwards, as it counts the lines directly.
    Hesap.Satirlar.clear();
    grFaturaSatirID.clear();
    grAktarilanMiktar.clear();
    Kalemler.grFaturaModel->Yenile();
}

// Adds an empty line at the end and returns its row. The insertion is framed by the model's begin
// and end calls, with the id 0 marking a line that is not stored yet.
int TFatura::SatirEkle() {
    const int i = SatirSayisi();
    Kalemler.grFaturaModel->EklemeBasla(i);
    Hesap.Satirlar.emplace_back();
    grFaturaSatirID.push_back(0);
    Kalemler.grFaturaModel->EklemeBitti();
    // After the insertion has ended, since it refreshes the row and the view must already know it.
    Kalemler.VarsayilanIskontolariYaz(i, false);
    return i;
}

// The one way for a typed value into a line. It sorts the column by name, checks codes against
// their lists, stores the value, recalculates from the column typed in and refreshes row and
// totals. False means refused, and the cell keeps its old value.
bool TFatura::HucreYaz(int Satir, int Sutun, const QVariant& Deger) {
    if (Satir < 0 || Satir >= SatirSayisi()) return false;
    // The reference is good only while the lines stay as they are. The stock code check may add or
    // remove lines, so s must not be used after it.
    TSatirHucreleri& s = Hesap.Satirlar[size_t(Satir)];
    const TSutunTanimi& t = SutunTanimlari()[size_t(Sutun)];
    const QString ad = QLatin1String(t.Ad);
    const QString metin = Deger.toString();
    bool ok = true;
    // Read for every column, though text columns do not care about the outcome; ok is tested only
    // when the column turns out to hold a number.
    const double d = SayiOku(Deger, &ok);
    if (ad == u"grBarkod") {
        // Stored without a check. The barcode is evaluated on Enter in the delegate, not when the
        // cell is left.
        s.grBarkod = metin;
        return true;
    }
    if (ad == u"grStokKodu") {
        QString giris = metin.trimmed();
        // The check fills the whole line from the stock card, so no further storing or calculation
        // is needed here.
        if (!Kalemler.StokKoduDogrula(Satir, giris)) return false;
        FrameKontrol1->SetModified(true);
        return true;
    }
    if (ad == u"grBirim") return BirimDegistir(Satir, metin);
    if (ad == u"grDepo" || ad == u"grKDVTevOran" || ad.startsWith(u"grOzelKod")) {
        // Typed codes are checked and written by KodHucresiDogrula, which may open a list.
        if (!fHesaplaniyor && !Kalemler.KodHucresiDogrula(Satir, ad, metin)) return false;
        // While code is filling the screen, the value is written unchecked, so that no list opens
        // in the middle of loading.
        if (fHesaplaniyor) {
            if (QString* m = MetinHucresi(s, ad)) *m = metin.trimmed();
            if (ad == u"grDepo") s.grDepo = metin.trimmed();
            if (ad == u"grKDVTevOran") s.grKDVTevOran = metin.trimmed();
        }
        Kalemler.grFaturaModel->SatirYenile(Satir);
        AltToplamlariGoster();
        FrameKontrol1->SetModified(true);
        return true;
    }
    if (ad == u"grFaturaTESLIMTARIHI") {
        // The date editor gives a day number; a typed text is read as a date.
        TDateTime t;
        // Text has to pass the date editor's own reading, so an impossible date is refused. An
        // empty value leaves t empty and so clears the cell.
        if (Deger.typeId() == QMetaType::QString && !metin.trimmed().isEmpty()) {
            Variant v;
            QString hata;
            if (!SutunEditoru(Sutun)->ParseText(metin, v, hata)) return false;
            t = v.isNullOrEmpty() ? TDateTime() : v.toDateTime();
        } else if (!Deger.isNull() && !metin.trimmed().isEmpty()) {
            t = TDateTime(Deger.toDouble());
        }
        s.grFaturaTESLIMTARIHI = t;
    } else if (ad == u"grAciklama")
        s.grAciklama = metin;
    else if (ad == u"grGenisAciklama")
        s.grGenisAciklama = metin;
    else if (QString* m = MetinHucresi(s, ad))
        *m = metin;
    else if (!ok)
        return false;
    else if (int32_t* n = TamsayiHucresi(s, ad))
        *n = int32_t(std::lround(d));
    else if (ad == u"grMiktar")
        s.grMiktar = d;
    else if (ad == u"grSatirDovizFiyati")
        s.grSatirDovizFiyati = d;
    else if (ad == u"grSatirDovizCinsi")
        s.grSatirDovizCinsi = int(d);
    else if (ad == u"grBirimFiyat")
        s.grBirimFiyat = d;
    else if (ad == u"grOTVBirimFiyati")
        s.grOTVBirimFiyati = d;
    else {
        const Currency c = Currency::fromDouble(d);
        // Amounts and the two tax rates are found through the shared table; what is left can only
        // be one of the eight discounts.
        if (const TParaHucresi* h = ParaHucresi(ad))
            s.*h->Uye = c;
        else
            for (int n = 0; n < 8; ++n)
                if (ad == (n == 0 ? QStringLiteral("grIskOran") : QStringLiteral("grIskOran%1").arg(n + 1))) {
                    s.grIskOran[size_t(n)] = c;
                    // The header's general rate follows a discount typed in a line, so it is told
                    // which of the eight has changed.
                    Bas.grIskOranPropertiesEditValueChanged(n);
                }
    }
    // t.Sutun says which cell was typed, and the calculation starts from there: a typed price
    // leads on to the totals, a typed total back to the price. Columns marked grDiger take no part
    // in the calculation.
    if (!fHesaplaniyor && t.Sutun != FS::grDiger) {
        BelgeDovizleriniAl();
        Hesap.SatirHesapla(Satir, t.Sutun);
    }
    Kalemler.grFaturaModel->SatirYenile(Satir);
    AltToplamlariGoster();
    // Set for accepted values only; the refusals above return before it.
    FrameKontrol1->SetModified(true);
    return true;
}

namespace {} // namespace

// Accepts only a code of the withholding group and leaves the line as it was otherwise. The code
// is stored as the group record spells it, and the line's tax is calculated again.
bool TFatura::TevkifatKoduAta(int Satir, const QString& Kod) {
    Kitaplik::TGrupKaydi g;
    if (Satir < 0 || Satir >= SatirSayisi() || !Kitaplik::GrupKaydiOku(Variant(Kod), 1, gtKdvTevkifat, g))
        return false;
    Hesap.Satirlar[size_t(Satir)].grKDVTevOran = g.GrupKodu;
    BelgeDovizleriniAl();
    Hesap.SatirHesapla(Satir, FS::grKDVTevOran);
    return true;
}

void TFatura::StokSatiriDoldur(int Satir, const Kitaplik::TStokKaydi& Stok) {
    // Doldurucu needs the firm database, so its absence is ruled out here together with a row
    // outside the lines.
    if (Satir < 0 || Satir >= SatirSayisi() || !Kitaplik::Oturum().FirmaVeritabani) return;
    Doldurucu().StokSatiriDoldur(Stok.Stok_Kodu, false, false, Satir);
    Kalemler.grFaturaModel->SatirYenile(Satir);
    AltToplamlariGoster();
}

bool TFatura::BirimDegistir(int Satir, const QString& Ad) {
    // Refused while code is filling the screen, since a unit change converts the line and would
    // alter loaded values.
    if (fHesaplaniyor || Satir < 0 || Satir >= SatirSayisi()) return false;
    BelgeDovizleriniAl();
    const bool r = Hesap.BirimDegistir(Satir, Ad);
    // Refreshed also after a refusal, which puts the line's own unit back on show in the cell.
    Kalemler.grFaturaModel->SatirYenile(Satir);
    AltToplamlariGoster();
    return r;
}

void TFatura::TevkifatGrupla(std::vector<UBLFaturaOlustur::TKDVTevkifatBilgisi>& Gruplar) const {
    Gruplar = FaturaEkrani::TevkifatGruplari(Hesap);
}

// Goes through EkranBelgesi, so an open cell edit is ended and stored before the invoice data is
// put together.
UBLFaturaOlustur::TFaturaBilgisi TFatura::EFaturaBilgisi() {
    return FaturaEkrani::EFaturaBilgisi(EkranBelgesi());
}

void TFatura::AltToplamlariGoster() {
    Dip.Goster();
}

// ---- line fills ----------------------------------------------------------------------------------------

SatirDoldurma::TSatirDoldurucu& TFatura::Doldurucu() {
    // Made on first use and kept. The database is dereferenced here, so callers must have checked
    // that one is open.
    if (!fDoldurucu) {
        fDoldurucu =
            std::make_unique<SatirDoldurma::TSatirDoldurucu>(*Kitaplik::Oturum().FirmaVeritabani, Hesap);
        fDoldurucu->OdakSatiri = [this] {
            const int r = Kalemler.grFatura->currentIndex().row();
            // Without a current cell the fill works on the last line; with no line at all this
            // gives -1.
            return r >= 0 ? r : SatirSayisi() - 1;
        };
        // A column the filled line uses is shown (never hidden again by a fill).
        fDoldurucu->OnSutunGoster = [this](TSatirSutunu Sutun) {
            const auto& s = SutunTanimlari();
            // Shown by the calculation column and not by name, so that every grid column tied to
            // it appears.
            for (size_t i = 0; i < s.size(); ++i)
                if (s[i].Sutun == Sutun) Kalemler.grFatura->setColumnHidden(int(i), false);
        };
    }
    // What the fills read of the header, as it stands now.
    SatirDoldurma::TSatirDoldurucu& d = *fDoldurucu;
    // Refreshed on each call, not only when the object is made: kind, account, sales form and date
    // may have changed since the last fill.
    d.fFrameTipi = fFrameTipi;
    d.aCariKodu_BH = Bas.aCariKodu_BH->EditText().trimmed();
    d.aSatisTuru = std::max(0, Bas.aSatisTuru->ItemIndex());
    const auto tarih = [](TvxDateEdit* e) {
        return e->EditValue().isNullOrEmpty() ? TDateTime() : e->Date();
    };
    // Which date prices go by depends on the date fields this kind shows, so the visibility is
    // passed along with both dates.
    d.Tarih = SatirDoldurma::FiyatTarihi(Bas.LTARIH->Visible(), tarih(Bas.aTarih),
                                         Bas.LIRSALIYEGRUP->Visible(), tarih(Bas.aIrsaliyeTarihi));
    BelgeDovizleriniAl();
    return d;
}

// ---- saving --------------------------------------------------------------------------------------------

FaturaEkrani::TFaturaEkrani TFatura::EkranBelgesi() {
    // Ends an open edit first, as the parts read the stored lines and not the cell's editor. Then
    // header, e-document, lines and payment each write their share into one record.
    Kalemler.grFatura->DuzenlemeyiBitir();
    BelgeDovizleriniAl();
    FaturaEkrani::TFaturaEkrani b;
    Bas.Yaz(b);
    EBelge.Yaz(b);
    Kalemler.Yaz(b);
    Odeme.Yaz(b);
    return b;
}

// Takes the user to the place validation refused: the right tab, then the cell or field. It is
// given names and not widgets, which is why the constructor gives the checked fields their object
// names.
void TFatura::KontrolOdagi(const FaturaKontrolu::TKontrolSonucu& Sonuc) {
    if (Sonuc.Sekme == u"tabeFatura")
        TabKontrol->setCurrentWidget(tabeFatura);
    else if (Sonuc.Sekme == u"tabGenel")
        TabKontrol->setCurrentWidget(TabStokKalemleri);
    if (Sonuc.OdakAlani == u"grid") {
        TabKontrol->setCurrentWidget(TabStokKalemleri);
        Kalemler.grFatura->setFocus();
        const int sutun = SutunIndeksi(Sonuc.OdakSutunu);
        // A row outside the lines leaves the current cell alone; an unknown column falls back to
        // the first.
        if (Sonuc.OdakSatiri >= 0 && Sonuc.OdakSatiri < SatirSayisi())
            Kalemler.grFatura->setCurrentIndex(
                Kalemler.grFaturaModel->index(Sonuc.OdakSatiri, std::max(0, sutun)));
        return;
    }
    if (Sonuc.OdakAlani.isEmpty()) return;
    // The account is the one field whose name in the checks differs from the widget's own object
    // name.
    QWidget* w = Sonuc.OdakAlani == u"aCariKodu" ? Bas.aCariKodu_BH : findChild<QWidget*>(Sonuc.OdakAlani);
    if (!w) return;
    // The field's tab page comes to the front first.
    for (const auto& [sekmeler, sayfa] : fSekmeler)
        if (sayfa.first->isAncestorOf(w)) sekmeler->setCurrentWidget(sayfa.first);
    // The lower tabs sit inside the stock page, so that page must be in front as well, or the
    // field would get the focus unseen.
    if (TabStokKalemleri->isAncestorOf(w)) TabKontrol->setCurrentWidget(TabStokKalemleri);
    FrameKontrolunuOdakla(w);
}

bool TFatura::Kaydet() {
    return Kaydet(false, true);
}

// Saves the screen and then shows the document as stored. The record taken from the screen goes to
// the saver, whose checks may ask questions or refuse; a refusal returns false with the typed data
// kept. FarkliKaydet stores a copy as a new document.
bool TFatura::Kaydet(bool FarkliKaydet, bool KayitMesaji) {
    if (!Kitaplik::Oturum().FirmaVeritabani) return false;
    fb::Database& db = *Kitaplik::Oturum().FirmaVeritabani;
    // The value still being typed in a cell belongs to the document, so it is stored before the
    // screen is read.
    Kalemler.grFatura->DuzenlemeyiBitir();
    FaturaEkrani::TFaturaEkrani belge = EkranBelgesi();
    // A copy is a new document: nothing stored is written over, so nothing to confirm.
    if (FarkliKaydet) belge.AktifEkranDegisti = false;
    FaturaKontrolu::TVeritabaniKontrolOkuyucu okuyucu(db);
    // The checks get rights, integrator state and date control through functions, so they can run
    // without knowing the screen.
    okuyucu.YetkiFonksiyonu = [](const QString& Ad) {
        return Donusumler::VarMantiksal(YetkiKontrol::YetkiDegeri(Ad));
    };
    okuyucu.EntegratorFonksiyonu = [] { return Entegrator(); };
    okuyucu.TarihFonksiyonu = [](TDateTime Tarih) { return TarihGirisKontrol(Tarih); };
    SayacServisi::TSayacServisi sayac(&db);
    FaturaKaydi::TFaturaKaydedici kaydedici(db, sayac, OrtakIslemler::YevmiyeServisi(), okuyucu);
    // The e-document's draft carries the invoice of the document being written, with the UUID and
    // number validation completed.
    kaydedici.UBLXMLOlustur = FaturaEkrani::EFaturaXml;
    FaturaKaydi::TKaydetSonucu sonuc;
    // Remembered only when the number came from the program, for comparison after the save: two
    // users may have been proposed the same one.
    const QString onerilen = belge.BelgeNoProgramdan ? belge.aFaturaNo : QString();
    // The save runs with the answers to its checks' questions: while they reach one not answered
    // yet, nothing is saved and the questions come back here to be asked. The result pop-up and a
    // new document after it come once the stored document is on show.
    FaturaKontrolu::TKontrolCevaplari cevaplar;
    bool kaydedildi = false;
    // Each round either saves, is refused without a question, or brings new questions. Answers
    // gather in cevaplar, so a question once answered is not put again and the loop comes to an
    // end.
    for (;;) {
        kaydedildi = kaydedici.Kaydet(belge, FarkliKaydet, false, cevaplar, sonuc);
        // The save took the empty lines (no quantity, no price) out: the grid follows, so that
        // what validation points at is the line on the screen.
        Kalemler.SatirlariAl(belge);
        if (kaydedildi || sonuc.Kontrol.Sorular.empty()) break;
        FaturaKontrolu::SorulariSor(sonuc.Kontrol.Sorular, cevaplar, FaturaKontrolu::SoruyuSor);
    }
    if (!kaydedildi) {
        FaturaKontrolu::UyarilariGoster(sonuc.Kontrol);
        // What was typed stays; validation's own completions (a number asked for, the delivery
        // date) are kept with it.
        fHesaplaniyor = true;
        if (Bas.aFaturaNo->EditText().trimmed().isEmpty() && !belge.aFaturaNo.isEmpty()) {
            MetinYaz(Bas.aFaturaNo, belge.aFaturaNo);
            // Keeps the number marked as the program's proposal, so a later attempt may still
            // replace it if it has been taken.
            if (belge.BelgeNoProgramdan) OnerilenBelgeNo = belge.aFaturaNo;
        }
        if (Bas.aTeslimTarihi->EditValue().isNullOrEmpty() && !belge.aTeslimTarihi.isEmpty())
            Bas.aTeslimTarihi->SetDate(belge.aTeslimTarihi);
        fHesaplaniyor = false;
        KontrolOdagi(sonuc.Kontrol);
        return false;
    }
    FaturaIslemID = sonuc.IslemID;
    // The screen shows the document as it is stored: its number, its lines with their row ids. The
    // keyboard stays where the user saved from (the grid's cell, or a header field).
    QPointer<QWidget> odak = QApplication::focusWidget() && isAncestorOf(QApplication::focusWidget())
                                 ? QApplication::focusWidget()
                                 : focusWidget();
    const bool gridde = odak && (odak == Kalemler.grFatura || Kalemler.grFatura->isAncestorOf(odak));
    // Noted before Ac, which replaces the lines and so loses the current cell.
    const QModelIndex hucre = Kalemler.grFatura->currentIndex();
    // Cleared first, because Ac would ask whether to drop changes that have just been saved.
    FrameKontrol1->SetModified(false);
    Ac(sonuc.IslemID, false, QString());
    if (gridde) {
        Kalemler.grFatura->setFocus();
        // The save takes empty lines out, so the row may no longer exist; then the grid has the
        // focus without a chosen cell.
        if (hucre.isValid() && hucre.row() < SatirSayisi())
            Kalemler.grFatura->setCurrentIndex(Kalemler.grFaturaModel->index(hucre.row(), hucre.column()));
    } else if (odak && odak->isVisible()) {
        FrameKontrolunuOdakla(odak);
    }
    // A number that reopening did not bring back is filled in from the saved record, with the
    // handler for series prefixes held off.
    if (!belge.aFaturaNo.isEmpty() && Bas.aFaturaNo->EditText().trimmed().isEmpty()) {
        fHesaplaniyor = true;
        MetinYaz(Bas.aFaturaNo, belge.aFaturaNo);
        fHesaplaniyor = false;
    }
    FrameKontrol1->SetModified(false);
    OnerilenBelgeNo.clear();
    // The document was stored under another number than the one proposed. The user is told both,
    // as the first may already have been written on paper.
    if (!onerilen.isEmpty() && belge.aFaturaNo != onerilen)
        Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(QStringLiteral("%1 numarası siz kaydederken başka bir kullanıcı tarafından kullanıldı. "
                                   "Belge %2 numarası ile kaydedildi.")
                        .arg(onerilen, belge.aFaturaNo)),
            QStringLiteral("BELGE NUMARASI DEĞİŞTİ"), Kitaplik::mrDikkat1, {Kitaplik::dgTamam},
            Kitaplik::dgTamam, nullptr);
    if (sonuc.EBelgeGonderilmedi)
        Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(FaturaKaydi::EntegratorsuzEBelgeMesaji()), FaturaKaydi::EntegratorsuzEBelgeBasligi(),
            Kitaplik::mrDikkat1, {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
    // The success notice comes last and can be left out by the caller.
    if (KayitMesaji) OrtakIslemler::KayitTamamlandi(true);
    return true;
}

// Creates a ready screen of one kind inside Host. The kind is set before FrameKontrol1Create,
// since the blank document made there draws its number, dates and first fields from the kind.
TFatura* FaturaCerceveOlustur(QWidget* Host, TFaturaFrameTipi Tip) {
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Form Oluşturuluyor..."), false);
    auto* f = new TFatura(Host);
    if (Host) {
        // A host without a layout gets one free of margins, so the frame fills it; a host that has
        // one keeps it.
        if (!Host->layout()) {
            auto* l = new QVBoxLayout(Host);
            l->setContentsMargins(0, 0, 0, 0);
        }
        Host->layout()->addWidget(f);
    }
    f->SetFrameTipi(Tip);
    f->FrameKontrol1Create();
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
    return f;
}

// ---- the lines part: cells, code and barcode checks, list buttons, the price menu -------------------------

namespace FaturaEkrani {

// Decides what an entry in the barcode cell means: nothing, a quantity, or a stock. True lets the
// delegate close the editor. BarkodGirildi tells it in addition whether a stock was recognised, in
// which case a new line follows.
bool TSatirParcasi::BarkodDogrula(int Satir, const QString& Giris) {
    if (f.fHesaplaniyor) return true;
    const QString g = Donusumler::BuyukHarfTR(Giris.trimmed());
    f.BarkodGirildi = false;
    if (g.isEmpty()) return true;
    // Up to seven characters count as a quantity, from which the digits are taken: "12" gives 12
    // and "5AD" gives 5. Without a digit nothing is written.
    if (g.size() <= 7) {
        // A short entry is a quantity, not a barcode.
        QString rakam;
        for (QChar c : g)
            if (c.isDigit()) rakam += c;
        if (!rakam.isEmpty()) f.HucreYaz(Satir, SutunIndeksi(QStringLiteral("grMiktar")), rakam);
        // Not accepted as a barcode, so the editor stays open and is cleared for the next entry,
        // although the quantity has been stored.
        return false;
    }
    Kitaplik::TStokKaydi k;
    QString barkod = g;
    // Searched as a barcode first. If that fails, the stock list opens with the text, and the
    // chosen stock's own barcode is used from there on.
    if (!Kitaplik::StokKaydiOku(g, 1, k)) {
        QString kod;
        if (!OrtakIslemler::EkranGecisleri().StokListesindenSec(g, kod) || !Kitaplik::StokKaydiOku(kod, 0, k))
            return false;
        barkod = Donusumler::BuyukHarfTR(k.Barkod);
    }
    if (!Kitaplik::Oturum().FirmaVeritabani) return false;
    f.BarkodGirildi = true;
    // A picked stock without a barcode fills by its code.
    const bool r = f.Doldurucu().StokSatiriDoldur(barkod.isEmpty() ? k.Stok_Kodu : barkod, !barkod.isEmpty(),
                                                  false, Satir);
    grFaturaModel->SatirYenile(Satir);
    f.AltToplamlariGoster();
    f.FrameKontrol1->SetModified(true);
    return r;
}

void TSatirParcasi::FiyatKdvCevir(int Satir, int Sutun, double Deger, bool KdvDahildenHaric) {
    // N divides by the rate and B multiplies: with 20 percent, 120 / 1.2 is 100 and 100 * 1.2 is
    // 120. A line without VAT keeps the price as typed.
    const double oran = f.Hesap.Satirlar[size_t(Satir)].grKdvOran.toDouble();
    const double x = oran == 0          ? Deger
                     : KdvDahildenHaric ? Deger / (1 + oran / 100)
                                        : Deger * (1 + oran / 100);
    // Goes through HucreYaz like a typed value, so the line is recalculated from the price column.
    f.HucreYaz(Satir, Sutun, Currency::fromDouble(x).toDouble());
}

bool TSatirParcasi::FiyatListesiniAc(int Satir, bool CariHesap) {
    // Also turns away the -1 that the menu passes when no cell is current.
    if (Satir < 0 || Satir >= f.SatirSayisi() || !Kitaplik::Oturum().FirmaVeritabani) return false;
    const bool r = CariHesap ? SatirDoldurma::CariHesapFiyatlari(f.Doldurucu(), Satir)
                             : SatirDoldurma::StokFiyatlarListesi(f.Doldurucu(), Satir);
    // Row and totals are refreshed whatever the outcome, but the document counts as changed only
    // when a price was picked.
    grFaturaModel->SatirYenile(Satir);
    f.AltToplamlariGoster();
    if (r) f.FrameKontrol1->SetModified(true);
    return r;
}

void TSatirParcasi::FiyatMenusunuGoster(QWidget* Editor) {
    // Opens below the cell's editor when there is one, else below the current cell of the grid.
    QWidget* e = Editor ? Editor : grFatura->viewport();
    const QPoint yer =
        Editor
            ? e->mapToGlobal(QPoint(0, e->height()))
            : grFatura->viewport()->mapToGlobal(grFatura->visualRect(grFatura->currentIndex()).bottomLeft());
    f.Komut.PopFiyatBilgisi->popup(yer);
}

// Checks a code typed into a line and writes it in the spelling of its record. An empty entry
// clears the cell, an unknown one opens the matching list, and a cancelled list returns false with
// the cell unchanged.
bool TSatirParcasi::KodHucresiDogrula(int Satir, const QString& Sutun, const QString& Giris) {
    TSatirHucreleri& s = f.Hesap.Satirlar[size_t(Satir)];
    // Withholding codes are compared in capitals, made by Turkish rules; warehouse and special
    // codes are taken as typed apart from outer spaces.
    const QString g = Sutun == u"grKDVTevOran" ? Donusumler::BuyukHarfTR(Giris.trimmed()) : Giris.trimmed();
    QString secilen;
    if (Sutun == u"grDepo") {
        // A warehouse that reads is taken; otherwise the list, its choice written in.
        if (g.isEmpty()) {
            s.grDepo.clear();
            return true;
        }
        if (Kitaplik::DepoKaydiOku(Variant(g), 0, f.Depo)) {
            s.grDepo = f.Depo.DepoKodu;
            return true;
        }
        if (!ListedenSec(KodGirisi::slDepo, 0, g, secilen) ||
            !Kitaplik::DepoKaydiOku(Variant(secilen), 0, f.Depo))
            return false;
        s.grDepo = f.Depo.DepoKodu;
        return true;
    }
    if (Sutun == u"grKDVTevOran") {
        if (g.isEmpty()) {
            s.grKDVTevOran.clear();
            // Taking the withholding away changes the line's totals, so they are calculated again
            // and the amount withheld is then set to zero.
            f.BelgeDovizleriniAl();
            f.Hesap.SatirHesapla(Satir, FS::grKDVTevOran);
            s.grKDVTevTutar = Currency();
            return true;
        }
        // TevkifatKoduAta both checks and stores, so the list is needed only when the typed code
        // is not in the group.
        if (f.TevkifatKoduAta(Satir, g)) return true;
        return ListedenSec(KodGirisi::slGrup, gtKdvTevkifat, QString(), secilen) &&
               f.TevkifatKoduAta(Satir, secilen);
    }
    // A special code: a code of its group, any text where the code is kept as free text.
    QString* hucre = MetinHucresi(s, Sutun);
    // A column without a text cell is refused; nothing in the line has been touched up to here.
    if (!hucre) return false;
    const TGrupTuru tur = OzelKodGrubu(Sutun);
    Kitaplik::TGrupKaydi k;
    if (g.isEmpty() || Kitaplik::GrupKaydiOku(Variant(g), 1, tur, k)) {
        *hucre = g;
        return true;
    }
    if (!ListedenSec(KodGirisi::slGrup, tur, g, secilen) ||
        !Kitaplik::GrupKaydiOku(Variant(secilen), 1, tur, k))
        return false;
    *hucre = k.GrupKodu;
    return true;
}

void TSatirParcasi::SatirIDleriniSifirla() {
    // With the id 0 each line counts as not yet stored.
    std::fill(f.grFaturaSatirID.begin(), f.grFaturaSatirID.end(), 0);
}

// Brings the row ids back in step after a fill that may have turned one line into several.
// SilinenSatir is the line that was replaced, or -1 when none was.
void TSatirParcasi::SatirlarDegisti(int OncekiSayi, int SilinenSatir) {
    // Lines added from a multiple choice are new (row id 0); the line they replaced goes.
    if (int(f.grFaturaSatirID.size()) != f.SatirSayisi()) {
        // Three lines, with the one at row 1 replaced by four stocks, make six: 6 - 3 + 1 = 4 new
        // ids. The three old and four new ones are seven, and erasing row 1 leaves six.
        const int eklenen = f.SatirSayisi() - OncekiSayi + (SilinenSatir >= 0 ? 1 : 0);
        f.grFaturaSatirID.insert(f.grFaturaSatirID.end(), size_t(std::max(0, eklenen)), 0);
        if (SilinenSatir >= 0 && SilinenSatir < int(f.grFaturaSatirID.size()))
            f.grFaturaSatirID.erase(f.grFaturaSatirID.begin() + SilinenSatir);
        // Whatever happened above, the vector ends with as many ids as there are lines, since the
        // model indexes it by row.
        f.grFaturaSatirID.resize(size_t(f.SatirSayisi()), 0);
    }
    grFaturaModel->Yenile();
    f.AltToplamlariGoster();
}

// Writes the stock's last price of the asked kind into the line and calculates from the unit price
// on, just as if it had been typed. A line without a stock is left alone.
void TSatirParcasi::SonFiyatiYaz(int Satir, int FiyatTuru) {
    if (Satir < 0 || Satir >= f.SatirSayisi() || !Kitaplik::Oturum().FirmaVeritabani) return;
    auto& s = f.Hesap.Satirlar[size_t(Satir)];
    if (s.grStokKodu.trimmed().isEmpty()) return;
    s.grBirimFiyat = f.FiyatTuruneGoreFiyat(s.grStokKodu, FiyatTuru).toDouble();
    f.Hesap.SatirHesapla(Satir, FaturaSatiri::grBirimFiyat);
    grFaturaModel->SatirYenile(Satir);
    f.AltToplamlariGoster();
    f.FrameKontrol1->SetModified(true);
}

bool TSatirParcasi::StokKoduDogrula(int Satir, QString& Giris) {
    if (Satir < 0 || Satir >= f.SatirSayisi()) return false;
    if (!Kitaplik::Oturum().FirmaVeritabani) {
        // Without a database nothing can be looked up; the code is stored as typed and accepted.
        f.Hesap.Satirlar[size_t(Satir)].grStokKodu = Giris;
        return true;
    }
    // Number of lines and typed text are noted before the check, which may add lines and may
    // change Giris.
    const int once = f.SatirSayisi();
    const QString yazilan = Giris;
    const bool r = SatirDoldurma::StokKoduDogrula(f.Doldurucu(), Satir, Giris,
                                                  [this](int i) { VarsayilanIskontolariYaz(i, false); });
    // A changed number of lines means that the edited line was replaced by the stocks chosen from
    // the list.
    SatirlarDegisti(once, f.SatirSayisi() != once ? Satir : -1);
    if (!r && !yazilan.isEmpty()) {
        // A code that matched nothing is told, and stays in its cell's editor to be mended.
        Kitaplik::Bildir(SatirDoldurma::BulunamayanKodMetni(f.Doldurucu(), yazilan),
                         QStringLiteral("DİKKAT !"));
        // Put off until the present edit has been closed. Opening the cell at once would be undone
        // by the closing that is still under way.
        QTimer::singleShot(0, grFatura, [this, Satir, yazilan] {
            // Checked again, since the lines may have changed before the timer runs.
            if (Satir >= f.SatirSayisi()) return;
            const int sutun = SutunIndeksi(QStringLiteral("grStokKodu"));
            grFatura->setFocus();
            grFatura->HucreyiAc(Satir, sutun);
            // The cell's editor takes the focus: its line edit carries the cell.
            if (auto* le = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                le && le->property("sutun").toInt() == sutun)
                le->setText(yazilan);
        });
    }
    return r;
}

// The list button of the stock code. It works like the typed check, but what comes back is a
// choice from the list, so nothing has to be reported when none is made.
bool TSatirParcasi::StokKoduDugmesi(int Satir, const QString& Kod) {
    if (Satir < 0 || Satir >= f.SatirSayisi() || !Kitaplik::Oturum().FirmaVeritabani) return false;
    // Compared after the call to see whether several stocks were chosen and the line was replaced.
    const int once = f.SatirSayisi();
    const bool r = SatirDoldurma::StokKoduDugmesi(f.Doldurucu(), Satir, Kod,
                                                  [this](int i) { VarsayilanIskontolariYaz(i, false); });
    SatirlarDegisti(once, f.SatirSayisi() != once ? Satir : -1);
    if (r) f.FrameKontrol1->SetModified(true);
    // The list was a window of its own and the cell's editor closed for it: the keyboard goes on to
    // the line's next cell after a choice, back to the code without one, never to the header.
    if (Satir < f.SatirSayisi()) {
        grFatura->setFocus();
        const int sutun = SutunIndeksi(QStringLiteral("grStokKodu"));
        if (r)
            grFatura->SonrakiHucre(Satir, sutun);
        else
            grFatura->setCurrentIndex(grFaturaModel->index(Satir, sutun));
    }
    return r;
}

// Writes the starting discounts into a line: those typed in the header if there are any, else the
// account's. Rates of nought do not overwrite what the line has, unless BossaSifir asks for it in
// the first case.
void TSatirParcasi::VarsayilanIskontolariYaz(int Satir, bool BossaSifir) {
    if (Satir < 0 || Satir >= f.SatirSayisi()) return;
    TSatirHucreleri& s = f.Hesap.Satirlar[size_t(Satir)];
    if (f.DipIskontoGirildi) {
        for (size_t n = 0; n < 8; ++n) {
            const Variant v = f.Bas.aIskOran[n]->EditValue();
            const Currency c = v.isNullOrEmpty() ? Currency() : v.toCurrency();
            // With header rates of 10 and blank, a line at 5 and 3 becomes 10 and 3; with
            // BossaSifir it becomes 10 and 0.
            if (c.raw() != 0)
                s.grIskOran[n] = c;
            else if (BossaSifir)
                s.grIskOran[n] = Currency();
        }
    } else {
        const std::array<Currency, 8> r = {f.CariKaydi.Iskonto_Orani1, f.CariKaydi.Iskonto_Orani2,
                                           f.CariKaydi.Iskonto_Orani3, f.CariKaydi.Iskonto_Orani4,
                                           f.CariKaydi.Iskonto_Orani5, f.CariKaydi.Iskonto_Orani6,
                                           f.CariKaydi.Iskonto_Orani7, f.CariKaydi.Iskonto_Orani8};
        for (size_t n = 0; n < 8; ++n)
            if (r[n].raw() != 0) s.grIskOran[n] = r[n];
    }
    grFaturaModel->SatirYenile(Satir);
}

void TSatirParcasi::grFaturaCellDblClick() {
    f.FrameKontrol1->Duzenle();
}

} // namespace FaturaEkrani

// ---- the header part's handlers ---------------------------------------------------------------------------

namespace FaturaEkrani {

// Offers the account's addresses only when it has more than the main one. "Merkez" is put in front
// and is the choice when the document has no stored address code.
void TBaslikParcasi::AdresKodlariniDoldur() {
    QStringList kodlar;
    if (Kitaplik::Oturum().FirmaVeritabani)
        kodlar = BelgeBaslikVerileri::CariAdresKodlari(*Kitaplik::Oturum().FirmaVeritabani, f.CariKaydi.Kodu,
                                                       false);
    aAdresKodu->setVisible(!kodlar.isEmpty());
    if (kodlar.isEmpty()) return;
    aAdresKodu->Properties()->Items = QStringList{QStringLiteral("Merkez")} + kodlar;
    aAdresKodu->SetEditValue(KayitliAdresKodu.isEmpty() ? QStringLiteral("Merkez") : KayitliAdresKodu);
}

void TBaslikParcasi::aCariKodu_BHPropertiesButtonClick() {
    // The list writes code, title, address and record itself; terms and discounts follow when the
    // field is left.
    KodGirisi::CariKoduListedenSec(aCariKodu_BH, aCariUnvani, f.CariKaydi, aAdresi);
}

void TBaslikParcasi::aCariKodu_BHPropertiesEditValueChanged() {
    // An empty field has no taxpayer to ask about.
    if (aCariKodu_BH->EditText().trimmed().isEmpty()) f.Komut.actCariKodu_Mukellefmi->setEnabled(false);
}

void TBaslikParcasi::aDepoCikisExit() {
    // The record, label and last code of the issuing side are passed in; the receiving side does
    // the same with its own set, so the two warehouses do not mix.
    VirmanDeposuOku(f, aDepoCikis, aDepoCikisAdi, f.DepoCikis, OncekiCikisDepo);
}

void TBaslikParcasi::aDepoCikisPropertiesButtonClick() {
    DepoListedenSec(aDepoCikis, aDepoCikisAdi, f.DepoCikis);
}

void TBaslikParcasi::aDepoExit() {
    // The header's warehouse has no label for its name, hence the null pointer, which DepoOku
    // allows for.
    DepoOku(aDepo, nullptr, f.Depo);
}

void TBaslikParcasi::aDepoGirisExit() {
    VirmanDeposuOku(f, aDepoGiris, aDepoGirisAdi, f.DepoGiris, OncekiGirisDepo);
}

void TBaslikParcasi::aDepoGirisPropertiesButtonClick() {
    DepoListedenSec(aDepoGiris, aDepoGirisAdi, f.DepoGiris);
}

void TBaslikParcasi::aDepoPropertiesButtonClick() {
    DepoListedenSec(aDepo, nullptr, f.Depo);
}

// Fetches the document rate, the report rate or both for the current date and account. It does
// nothing while a stored document loads, without a rate lookup, without settings or without a
// date, so the rate on the screen then stands.
void TBaslikParcasi::KurlariGuncelle(bool DokumanKuru, bool RaporKuru) {
    if (f.EskiKayitAciliyor || !IslemBaslik::DovizKuruBul || !AyarlarAcik()) return;
    const TDateTime tarih = f.BelgeTarihi();
    if (tarih.isEmpty()) return;
    // Keeps the rate editors' handlers from pricing the lines for each value; the callers do that
    // once afterwards.
    f.fHesaplaniyor = true;
    // The rate lookup gives the rate itself; it is not scaled again.
    if (DokumanKuru)
        aDovizKuru->SetEditValue(
            IslemBaslik::DovizKuruBul(KavData::DovizKodu(Donusumler::VarTamsayi(aDovizCinsi->EditValue())),
                                      f.CariKaydi, tarih)
                .toDouble());
    if (RaporKuru)
        aDovizKuruRapor->SetEditValue(
            IslemBaslik::DovizKuruBul(
                KavData::DovizKodu(Donusumler::VarTamsayi(aDovizCinsiRapor->EditValue())), f.CariKaydi, tarih)
                .toDouble());
    // The flag ends lowered whatever it was before, so this method has to be called outside a
    // stretch that relies on it being up.
    f.fHesaplaniyor = false;
}

void TBaslikParcasi::aDovizCinsiPropertiesEditValueChanged() {
    if (f.fHesaplaniyor) return;
    KurlariGuncelle(true, false);
    // The report rate is fetched along with the other only when its field is in use and still
    // empty.
    if (DXGRAPORDOVIZ->Visible() && aDovizKuruRapor->EditValue().isNullOrEmpty())
        KurlariGuncelle(false, true);
    // Renames the columns for the new currency and recalculates the lines and totals with it.
    f.SutunBasliklariniAyarla();
}

void TBaslikParcasi::aDovizCinsiRaporPropertiesEditValueChanged() {
    if (f.fHesaplaniyor) return;
    KurlariGuncelle(false, true);
    f.SutunBasliklariniAyarla();
}

// The rate buttons: the account's rate of the currency on the document date (the program's rate
// kind without an account), with the lines re-priced or the totals recomputed after it.
void TBaslikParcasi::aDovizKuruPropertiesButtonClick() {
    if (f.EskiKayitAciliyor) return;
    // The rate is set silently, then the lines are priced once by the call below.
    KurlariGuncelle(true, false);
    f.KurDegisinceFiyatlariGuncelle();
}

void TBaslikParcasi::aDovizKuruPropertiesEditValueChanged() {
    // A rate typed by the user prices the lines anew; one set by KurlariGuncelle does not, as the
    // flag is up then.
    if (f.EskiKayitAciliyor || f.fHesaplaniyor) return;
    f.KurDegisinceFiyatlariGuncelle();
}

void TBaslikParcasi::aDovizKuruRaporPropertiesButtonClick() {
    if (f.EskiKayitAciliyor) return;
    KurlariGuncelle(false, true);
    // The report currency only converts totals, so the lines stay untouched.
    f.BelgeDovizleriniAl();
    f.Hesap.AltToplamlariHesapla();
    f.AltToplamlariGoster();
}

void TBaslikParcasi::aOrjinalDovizPropertiesEditValueChanged() {
    if (f.fHesaplaniyor) return;
    // Between local and foreign currency the captions change, and the recalculation inside that
    // call converts the amounts.
    f.SutunBasliklariniAyarla();
}

// Sets the due date from the document date and the number of days. No positive number of days
// takes the account's term first; if that is none either, the due date is the document date.
void TBaslikParcasi::VadeHesapla() {
    if (aVadeGunSayisi->Value().raw() <= 0)
        aVadeGunSayisi->SetEditValue(Currency(f.CariKaydi.KacGunVadeliCalisiliyor));
    const int gun = int(aVadeGunSayisi->Value().toDouble());
    // Saved and put back and not simply lowered, because aVadeGunSayisiExit calls this with the
    // flag already up.
    const bool eski = f.fHesaplaniyor;
    f.fHesaplaniyor = true;
    // Dates are day numbers, so a term is added as it is: day 45000 and 30 days give day 45030.
    aVadesi->SetDate(gun <= 0 ? f.BelgeTarihi() : TDateTime(double(f.BelgeTarihi()) + gun));
    f.fHesaplaniyor = eski;
}

void TBaslikParcasi::aTarihPropertiesEditValueChanged() {
    // A stored document keeps its saved due date and rates, even though loading sets the date.
    if (f.fHesaplaniyor || f.EskiKayitAciliyor) return;
    // Due date, then rates, then prices: the prices are calculated from the rates of the new date.
    VadeHesapla();
    KurlariGuncelle(true, true);
    f.KurDegisinceFiyatlariGuncelle();
}

void TBaslikParcasi::aVadesiPropertiesEditValueChanged() {
    if (f.fHesaplaniyor || f.EskiKayitAciliyor) return;
    const bool eski = f.fHesaplaniyor;
    f.fHesaplaniyor = true;
    // The reverse of VadeHesapla: a due date 30 days after the document date puts 30 into the days
    // field, and an empty one puts 0. The flag stops the days field from setting the due date in
    // return.
    if (aVadesi->EditValue().isNullOrEmpty())
        aVadeGunSayisi->SetEditValue(Currency());
    else
        aVadeGunSayisi->SetEditValue(
            Currency(int(std::lround(double(aVadesi->Date()) - double(f.BelgeTarihi())))));
    f.fHesaplaniyor = eski;
}

void TBaslikParcasi::aIrsaliyeTarihiPropertiesEditValueChanged() {
    // Only dispatch notes take their document date from here, because their own date field is
    // hidden.
    if (f.fHesaplaniyor || f.EskiKayitAciliyor || !f.IrsaliyeMi()) return;
    f.fHesaplaniyor = true;
    aTarih->SetDate(aIrsaliyeTarihi->Date());
    // Lowered before the rates are fetched, and the work of the date handler, which the flag held
    // back, is then done by the three calls below.
    f.fHesaplaniyor = false;
    VadeHesapla();
    KurlariGuncelle(true, true);
    f.KurDegisinceFiyatlariGuncelle();
}

void TBaslikParcasi::aFaturaNoPropertiesEditValueChanged() {
    if (f.fHesaplaniyor || f.EskiKayitAciliyor || !Kitaplik::Oturum().FirmaVeritabani) return;
    const QString seri = aFaturaNo->EditText().trimmed();
    // Reacts only to a series prefix of up to three characters; a number being typed in full is
    // left alone as soon as it holds a digit.
    if (!SeriOnEkiMi(seri, 3)) return;
    // On these kinds the other party numbers the document, or the integrator does, so no sequence
    // of this firm is drawn on.
    if (f.fFrameTipi == ftAlis || f.fFrameTipi == ftSatistanIade || f.fFrameTipi == ftAlisIrsaliyesi ||
        f.fFrameTipi == ftSatisIadeIrsaliyesi || (f.EBelgeProfiliMi() && Entegrator()))
        return;
    // The number written below changes this very field and would call the handler again.
    f.fHesaplaniyor = true;
    // An e-document is numbered in its own scheme, whatever series was typed.
    if (EBelgeTuruMu(f.fFrameTipi) && f.EBelgeProfiliMi())
        MetinYaz(aFaturaNo, EBelgeNoOner());
    else
        BelgeNoOner(OrtakIslemler::OnEkliBelgeNoUret(*Kitaplik::Oturum().FirmaVeritabani, seri,
                                                     f.BelgeTuru().IslemTurKodu));
    f.fHesaplaniyor = false;
}

QString TBaslikParcasi::EBelgeNoOner() {
    // Series of the profile, the document's year and the sequence that runs on over every e-document.
    return EBelgeNumarasi::EBelgeNoUret(
        ProfilDegeri(&f), TarihDegeri(aTarih).toQDate(),
        OrtakIslemler::EFaturaSiraNoUret(*Kitaplik::Oturum().FirmaVeritabani));
}

void TBaslikParcasi::aIrsaliyeNoPropertiesButtonClick() {
    // Proposes the next dispatch number. Only three kinds have a series here; for any other the
    // number stays as the user typed it.
    if (!Kitaplik::Oturum().FirmaVeritabani) return;
    // A sales invoice numbers its dispatch note in the sales dispatch notes' series.
    const int kod = f.BelgeTuru().IslemTurKodu;
    const int seri = kod == ikAlimIadeIrsaliyesi || kod == ikSatisIrsaliyesi ? kod
                     : kod == ikSatisFaturasi                                ? int(ikSatisIrsaliyesi)
                                                                             : 0;
    if (seri == 0) return;
    f.fHesaplaniyor = true;
    MetinYaz(aIrsaliyeNo,
             OrtakIslemler::BelgeNoUret(*Kitaplik::Oturum().FirmaVeritabani, QString(), seri, 1));
    f.fHesaplaniyor = false;
}

void TBaslikParcasi::aIrsaliyeNoPropertiesEditValueChanged() {
    if (f.fHesaplaniyor || f.EskiKayitAciliyor || !Kitaplik::Oturum().FirmaVeritabani) return;
    // The limit is two characters here, against three for the invoice number. The prefix starts
    // the numbering but is not passed on.
    if (!SeriOnEkiMi(aIrsaliyeNo->EditText().trimmed(), 2)) return;
    f.fHesaplaniyor = true;
    MetinYaz(aIrsaliyeNo, OrtakIslemler::BelgeNoUret(*Kitaplik::Oturum().FirmaVeritabani, QString(),
                                                     f.BelgeTuru().IslemTurKodu, 1));
    f.fHesaplaniyor = false;
}

void TBaslikParcasi::aVadeGunSayisiExit() {
    // In a conversion the due date comes from the source document and must not be worked out again
    // from the days.
    if (f.fHesaplaniyor || f.EskiKayitAciliyor || f.DonusumdenAcildi) return;
    f.fHesaplaniyor = true;
    VadeHesapla();
    f.fHesaplaniyor = false;
}

void TBaslikParcasi::aSatisTuruPropertiesEditValueChanged() {
    if (f.EskiKayitAciliyor || f.fHesaplaniyor) return;
    // Other kinds have no sales form, so neither payment nor account is touched for them.
    if (f.fFrameTipi != ftSatis && f.fFrameTipi != ftAlis && f.fFrameTipi != ftGelir) return;
    // Index 1, "Y.Kasa", is a sale without an account: the payment form is set, the account
    // emptied through its own exit handler so that all its traces go, and its box hidden.
    if (aSatisTuru->ItemIndex() == 1) {
        f.Odeme.aOdemeSekli->SetItemIndex(2);
        MetinYaz(aCariKodu_BH, QString());
        f.aCariKodu_BHExit();
        dsCariHesap->SetVisible(false);
    } else {
        f.Odeme.aOdemeSekli->SetItemIndex(0);
        // Brings the account box back for the other two forms; the account itself has to be
        // entered again.
        dsCariHesap->SetVisible(true);
    }
}

void TEkAlanParcasi::aKurumIciNotExit() {
    KodGirisi::GrupKoduKontrolEt(aKurumIciNot, aKurumIciNotAdi, gtKurumIciNot, KurumIciNot);
    // The check may have changed the field, so the record is blanked and read by the code that
    // stands there now; an unknown or empty code leaves it blank.
    KurumIciNot = {};
    Kitaplik::GrupKaydiOku(Variant(aKurumIciNot->EditText().trimmed()), 1, gtKurumIciNot, KurumIciNot);
}

void TEkAlanParcasi::aSevkiyatSekliExit() {
    KodGirisi::GrupKoduKontrolEt(aSevkiyatSekli, aSevkiyatSekliAdi, gtSevkiyatSekli, SevkiyatSekli);
    SevkiyatSekli = {};
    Kitaplik::GrupKaydiOku(Variant(aSevkiyatSekli->EditText().trimmed()), 1, gtSevkiyatSekli, SevkiyatSekli);
}

void TBaslikParcasi::aStokKodExit() {
    // The recipe's product. An empty field clears record and name, a known code is written back in
    // its stored spelling, and an unknown one opens the stock list.
    const QString kod = aStokKod->EditText().trimmed();
    if (kod.isEmpty()) {
        f.StokKaydi = {};
        aStokAdi->SetCaption(QString());
        return;
    }
    if (!Kitaplik::StokKaydiOku(kod, 0, f.StokKaydi)) {
        aStokKodPropertiesButtonClick();
        return;
    }
    MetinYaz(aStokKod, f.StokKaydi.Stok_Kodu);
    aStokAdi->SetCaption(f.StokKaydi.Stok_Adi);
    // A description is only supplied where none stands, so a typed one is kept.
    if (aAciklama->EditText().trimmed().isEmpty()) f.FrameKontrol1AciklamaDegisti();
}

void TBaslikParcasi::aStokKodPropertiesButtonClick() {
    QString kod;
    // Cancelling returns the focus to the field, with the name caption as it was.
    if (!OrtakIslemler::EkranGecisleri().StokListesindenSec(aStokKod->EditText().trimmed(), kod) ||
        !Kitaplik::StokKaydiOku(kod, 0, f.StokKaydi)) {
        FrameKontrolunuOdakla(aStokKod);
        return;
    }
    MetinYaz(aStokKod, f.StokKaydi.Stok_Kodu);
    aStokAdi->SetCaption(f.StokKaydi.Stok_Adi);
    if (aAciklama->EditText().trimmed().isEmpty()) f.FrameKontrol1AciklamaDegisti();
}

void TBaslikParcasi::dxAnaItem26CaptionClick() {
    KodGirisi::CariKoduIpucu(aCariKodu_BH);
}

void TBaslikParcasi::dxAnaItem2CaptionClick() {
    KodGirisi::IpucuBalonuGoster(
        aStokKod,
        QStringLiteral(
            "Üretimi yapılacak stok hesabını bu kutucuğa yazarak arayabilirsiniz. Stok hesabının adı "
            "içinde geçen bir kaç kelime yazmanız seçim yapmanızı kolaylaştıracaktır. Seçilecek stok "
            "hesabında giriş yapılırken Tablo içine yazılacak olan hesaplardan çıkış yapılacaktır. "),
        QStringLiteral("STOK KODU"), 250);
}

void TBaslikParcasi::aPlasiyerKoduPropertiesButtonClick() {
    QString kod;
    if (ListedenSec(KodGirisi::slPlasiyer, 0, aPlasiyerKodu->EditText().trimmed(), kod))
        MetinYaz(aPlasiyerKodu, kod);
    // The focus goes back to the field after a choice as well as after a cancel.
    FrameKontrolunuOdakla(aPlasiyerKodu);
}

// The account's e-invoice registration is told on the invoices only: a dispatch note, an order, an
// offer or a stock slip is no e-invoice.
void TBaslikParcasi::MukellefUyarisiGoster(bool Mukellef) {
    LMUKELLEFUYARISI->SetVisible(Mukellef && f.FaturaMi());
}

// Common to both arrow buttons, which differ only in the search they pass in. The search works by
// kind, id and date, so it stays within documents of this kind.
void TAltCubukParcasi::KomsuBelgeyiAc(
    const std::function<int(int IslemKodu, int IslemID, TDateTime Tarih)>& Bul) {
    // An unset search function counts as "no neighbour", as does any result that is not positive;
    // the screen then stays where it is.
    const int id = Bul ? Bul(f.BelgeTuru().IslemTurKodu, f.FrameKontrol1->IslemID, f.BelgeTarihi()) : 0;
    if (id > 0) {
        // Ac may be turned down by the user because of unsaved changes, in which case the document
        // on the screen remains.
        f.Ac(id, true, QString());
        aKayitBilgi->SetCaption(QStringLiteral("ID: ") + QString::number(id));
    }
}

void TAltCubukParcasi::aOncekiKayitClick() {
    KomsuBelgeyiAc(IslemBaslik::OncekiBelgeBul);
}

void TAltCubukParcasi::aSonrakiKayitClick() {
    KomsuBelgeyiAc(IslemBaslik::SonrakiBelgeBul);
}

void TAltCubukParcasi::aKayitGecmisiGosterClick() {
    // The history window works on the database directly, hence the check before it is
    // dereferenced.
    if (Kitaplik::Oturum().FirmaVeritabani)
        OrtakIslemler::LogBilgisiGoster_SanalOrnegi()->Execute(*Kitaplik::Oturum().FirmaVeritabani,
                                                               f.FrameKontrol1->IslemID);
}

void TAltCubukParcasi::aYevmiyeKaydiClick() {
    OrtakIslemler::YevmiyeGosterimi().YevmiyeKaydiGoster(f.FrameKontrol1->IslemID);
}

void TAltCubukParcasi::aDosyalarClick() {
    // Files hang on a stored document's id, so an unsaved one ends here.
    if (!KayitliBelge::Kayitli(f.FrameKontrol1->IslemID, KayitliBelge::biDosyalar)) return;
    OrtakIslemler::DosyaErisimi().DosyalariAc(f.FrameKontrol1->IslemID, f.BelgeTuru().IslemTurKodu,
                                              f.Bas.aFaturaNo->EditText(), TarihDegeri(f.Bas.aTarih));
}

void TBaslikParcasi::BelgeNoOner(const QString& No) {
    MetinYaz(aFaturaNo, No);
    // Read back from the field and not copied from No, so that it equals the text a later
    // comparison finds there.
    f.OnerilenBelgeNo = aFaturaNo->EditText().trimmed();
}

} // namespace FaturaEkrani

// ---- the commands part ------------------------------------------------------------------------------------

namespace FaturaEkrani {

void TKomutParcasi::OI_EtiketBasimiGerceklestir() {
    // Labels are printed from the stored document, so an unsaved one, whose id is below 1, is sent
    // back with a message.
    if (f.FrameKontrol1->IslemID < 1) {
        Kitaplik::EkranArayuzu().MesajPenceresi(Variant(QStringLiteral("Önce kayıt işlemi yapınız.")),
                                                QStringLiteral("DİKKAT !"), Kitaplik::mrDikkat1,
                                                {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
        return;
    }
    OrtakIslemler::EkranGecisleri().EtiketBasimiAc(f.FrameKontrol1->IslemID);
}

void TKomutParcasi::OI_eFaturaOlusturGerceklestir() {
    const QString no = f.Bas.aFaturaNo->EditText();
    // Taken from the screen and not from the database, so what the file holds is the document as
    // it stands now, saved or not.
    const UBLFaturaOlustur::TFaturaBilgisi belge = f.EFaturaBilgisi();
    const auto mesaj = [](const QString& Metin, const QString& Baslik, Kitaplik::TMesajResmi Resim,
                          const QStringList* Ayrinti = nullptr) {
        Kitaplik::EkranArayuzu().MesajPenceresi(Variant(Metin), Baslik, Resim, {Kitaplik::dgTamam},
                                                Kitaplik::dgTamam, Ayrinti);
    };
    // The XML is made once as a trial, so that the user is not asked for a file name when nothing
    // could be written.
    if (UBLFaturaOlustur::UBLXMLMetni(belge, no).isEmpty()) {
        mesaj(QStringLiteral("XML Oluşturulamadı"), QStringLiteral("DİKKAT !"), Kitaplik::mrDikkat1);
        return;
    }
    const QString onerilen = EFaturaDosyasi::OnerilenDosyaAdi(belge.Tarih, no);
    // A function set in EFaturaDosyasiSor answers in place of the file dialog. An empty name from
    // either means that the user cancelled.
    const QString dosya = f.EFaturaDosyasiSor
                              ? f.EFaturaDosyasiSor(onerilen)
                              : QFileDialog::getSaveFileName(&f, QStringLiteral("E-Fatura Kaydet"), onerilen,
                                                             QStringLiteral("E-Fatura XML Dosyası (*.xml)"));
    if (dosya.isEmpty()) return;
    // The firm's signing certificate, when one is set up.
    const EFaturaDosyasi::TImzalayici imzala = [](QStringList& Metin, const QString& BelgeNo) {
        // Without an active certificate the function returns false, and so does a signature that
        // fails; the file routine hears only whether the text was signed.
        const auto sertifika = DijitalImza::AktifSertifika();
        return sertifika && DijitalImza::XMLImzala(Metin, BelgeNo, sertifika) == DijitalImza::ImzaTamam;
    };
    const EFaturaDosyasi::TSonuc sonuc =
        EFaturaDosyasi::EFaturaDosyasiOlustur(belge, no, dosya, imzala, XMLSemaKontrol::FaturaSemaDosyasi());
    for (const EFaturaDosyasi::TMesaj& m : sonuc.Mesajlar) {
        // The kind of icon is decided by a word in the message, so this text has to change
        // together with the one in EFaturaDosyasi.
        const Kitaplik::TMesajResmi resim =
            m.Metin.contains(QStringLiteral("imzalanamadı")) ? Kitaplik::mrHata : Kitaplik::mrDikkat1;
        mesaj(m.Metin, m.Baslik, resim, m.Ayrintilar.isEmpty() ? nullptr : &m.Ayrintilar);
    }
}

void TKomutParcasi::BuBelgeyiarEkrandakifaturakapatllr1Click() {
    // The field the menu was opened on decides; the invoice number is used when none has been
    // noted.
    const TcxCustomEdit* alan = fBelgeCagiranAlan ? fBelgeCagiranAlan : f.Bas.aFaturaNo;
    const int id = Kitaplik::BelgeIslemIDBul(alan->EditText().trimmed(), f.BelgeTuru().IslemTurKodu);
    // No document of this kind carries the number, so the present one stays on the screen.
    if (id <= 0) return;
    f.Ac(id, true, QString());
    f.FrameKontrol1->IslemID = id;
    f.Alt.aKayitBilgi->SetCaption(QStringLiteral("ID: ") + QString::number(id));
}

} // namespace FaturaEkrani
