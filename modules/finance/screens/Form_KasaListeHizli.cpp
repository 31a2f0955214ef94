/*
 * Lets the user pick one cash box from a modal list and hands its code back in KasaKodu. Execute
 * clears KasaKodu, loads the list through Doldur, narrows it by name if a text was given and shows
 * the form; Secildi then fills KasaKodu from the focused row. Adding and changing go through the
 * cash-box card, while Sil deletes here after checking that no movement uses the box. The caller
 * reads KasaKodu after Execute returns true and must still expect it to be empty.
 */
#include "modules/finance/screens/Form_KasaListeHizli.h"

#include "core/lib/DonusumlerAdres.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/schema/OrtakIslemler.h"
#include "modules/finance/Kasalar.h"
#include "modules/finance/screens/Form_KasaDetay.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/KavDataListeleri.h"

using namespace MurvaExpress;

namespace {

constexpr TListeTanimi kTanim("Kasa_Liste_Hizli_Sanal", u"KASA HESAPLARI", "KASA", "grListe", 620, 400, true);

// Changes the display text alone. The hidden column HAREKETLI decides: null or empty there blanks
// the cell, while a box whose movements cancel out still shows 0,00 TL.
void TlSutunu(TcxGridColumn* s) {
    // A box without rows has no balance: an empty cell, not 0,00.
    s->OnGetDisplayText = [](TcxGridColumn* Sutun, int Kayit, QString& Metin) {
        // The name is the grid name from kTanim plus the field name. If either changes, the column
        // is not found and boxes without rows show an amount again.
        const TcxGridColumn* hareket = Sutun->GridView()->ColumnByName(QStringLiteral("grListeHAREKETLI"));
        if (hareket && Sutun->GridView()->Value(Kayit, hareket->Index()).isNullOrEmpty())
            Metin.clear();
        else
            Metin += QStringLiteral(" TL");
    };
}

// The position of a row here is the position of its column. HAREKETLI has to stay in the list
// although it is hidden, because TlSutunu reads it.
constexpr TListeSutunu kSutunlar[] = {
    {"KASA_KODU", u"Kodu", "String", true, false, 90},
    {"KASA_ADI", u"Kasa Adı", "String", true, false, 220},
    {"PARA_BIRIMI", u"Para Birimi", "Integer", true, false, 80, nullptr, skNone, nullptr, false, -1,
     &KavData::DovizCinsiSutunu},
    {"BAKIYE", u"Bakiye (TL)", "Currency", true, false, 130, ",0.00;-,0.00", skNone, nullptr, false, -1,
     &TlSutunu},
    {"BAKIYE_DOVIZ", u"Bakiye (Döviz)", "Currency", false, false, 130, ",0.00;-,0.00"},
    {"GRUP_KODU", u"Grup Kodu", "String", false},
    {"MUHASEBE_KODU", u"Muhasebe Kodu", "String", false},
    {"HAREKETLI", u"Hareketli", "String", false},
    // The key last: the keyboard's row moves start on a shown column.
    {"ID", u"ID", "Integer", false},
};

fb::Database* Db() {
    return Kitaplik::Oturum().FirmaVeritabani;
}

QString Metin(const Variant& v) {
    return Donusumler::VarMetin(v).trimmed();
}

} // namespace

TKasa_Liste_Hizli_Sanal::TKasa_Liste_Hizli_Sanal(QWidget* parent) : TBazListeFormu(kTanim, parent) {
    SutunlariKur(kSutunlar);
    // Rights are asked under TKasa_Liste, not under the picker's own name.
    YetkiEkraniAyarla(QStringLiteral("TKasa_Liste"));
    // Tamam and İptal carry no handler of their own here. The object names matter: DugmeBul looks
    // the buttons up by them for the shortcuts below, so this call has to come first.
    KomutlariKur({{lkTamam, {}, QStringLiteral("btnTamam")},
                  {lkIptal, {}, QStringLiteral("btnIptal")},
                  {lkEkle, [this] { Ekle(); }, QStringLiteral("btnEkle")},
                  {lkDuzelt, [this] { Duzelt(); }, QStringLiteral("btnDuzelt")},
                  {lkSil, [this] { Sil(); }, QStringLiteral("btnSil")}});
    // F1 adds, F2 chooses, as everywhere a cash box is picked.
    if (QPushButton* d = DugmeBul(QStringLiteral("btnEkle"))) d->setShortcut(QKeySequence(Qt::Key_F1));
    if (QPushButton* d = DugmeBul(QStringLiteral("btnTamam"))) d->setShortcut(QKeySequence(Qt::Key_F2));
}

void TKasa_Liste_Hizli_Sanal::Doldur() {
    // The query has to be set before Yenile, which loads the rows from it.
    SerbestSorgu(Kasalar::SecimSorgusu());
    Yenile();
}

bool TKasa_Liste_Hizli_Sanal::Execute(const QString& Aranan) {
    // Cleared first so that a cancelled picker does not leave the code of an earlier choice
    // behind.
    KasaKodu.clear();
    Doldur();
    // The text is matched against the box's name, not its code, and is set after the rows are
    // loaded.
    if (!Aranan.trimmed().isEmpty())
        Grid()->Filtering().SetFilterRowText(SutunBul(QStringLiteral("KASA_ADI")), Aranan.trimmed());
    return Goster();
}

bool TKasa_Liste_Hizli_Sanal::Ekle() {
    TKasa_Detay_Sanal* kart = Kasa_Detay_SanalOrnegi();
    // Duzelt writes the box's name into the title, so each way of opening the card sets its own.
    kart->setWindowTitle(QStringLiteral("YENİ KASA HESABI"));
    return KartlaEkle(*kart);
}

bool TKasa_Liste_Hizli_Sanal::Duzelt() {
    if (OdakKaydi() < 0) return false;
    TKasa_Detay_Sanal* kart = Kasa_Detay_SanalOrnegi();
    kart->setWindowTitle(Metin(OdakDegeri(QStringLiteral("KASA_ADI"))) + QStringLiteral(" HESAP DETAYLARI"));
    return KartlaDuzelt(*kart);
}

bool TKasa_Liste_Hizli_Sanal::Sil() {
    if (!Db() || OdakKaydi() < 0) return false;
    // Code and name are read before the question, because the log entry needs both after the row
    // is gone.
    const QString kod = Metin(OdakDegeri(QStringLiteral("KASA_KODU")));
    const QString ad = Metin(OdakDegeri(QStringLiteral("KASA_ADI")));
    const TSilmeOnayi onay{
        .Soru = kod + QStringLiteral(" - ") + ad +
                QStringLiteral(" \rKasa hesabı silinecektir. Onaylıyormusunuz ?"),
        .KullanimMetni =
            u'"' + kod +
            QStringLiteral("\" Kodlu Kasa Hesabı işlem görmüştür.\rÖncelikle bu kasaya Açılış Kaydını "
                           "ve işlemleri siliniz."),
        .Kullanimda = [&] { return HesapKartlari::Kullaniliyor(*Db(), Kasalar::KasaTanimi(), kod); }};
    return OnayliSil(onay, [&](int) {
        // The delete reports a box in use by itself, even after the earlier check. Leaving here
        // means a refused delete neither raises the number nor writes a log line.
        if (HesapKartlari::Sil(*Db(), Kasalar::KasaTanimi(), kod) == HesapKartlari::ksKullaniliyor)
            return false;
        OrtakIslemler::GenelNumaraArttir(*Db(), 1);
        // Without a card service the delete still counts, just without a log entry.
        if (IKartServisleri* s = KartServisleri())
            s->LogYaz(2, ikKasaKarti, ad, 0, TDateTime(), kod, Currency());
        return true;
    });
}

void TKasa_Liste_Hizli_Sanal::Secildi(int Kayit) {
    // A negative row comes from confirming an empty list and gives an empty code.
    KasaKodu = Kayit >= 0 ? Metin(OdakDegeri(QStringLiteral("KASA_KODU"))) : QString();
}

TKasa_Liste_Hizli_Sanal* Kasa_Liste_Hizli_SanalOrnegi() {
    return ListeOrnegi<TKasa_Liste_Hizli_Sanal>();
}
