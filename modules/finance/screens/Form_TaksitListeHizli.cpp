/*
 * Lets the user pick an unpaid instalment of one account and returns its id, amount, due date and
 * number in public fields. Execute resets those fields, loads the account's rows through Doldur
 * and shows the list; Secildi fills them from the focused row. Callers read the fields after
 * Execute returns true, and ISLEMID 0 means that no instalment was chosen.
 */
#include "modules/finance/screens/Form_TaksitListeHizli.h"

#include "core/lib/Donusumler.h"
#include "modules/finance/Taksitler.h"

using namespace MurvaExpress;

namespace {

constexpr TListeTanimi kTanim("Taksit_ListeHizli_Sanal", u"ÖDENMEMİŞ TAKSİTLER LİSTESİ", "ISLEMLER",
                              "grListe", 760, 400, true);

// The value 1 reads as paid; anything else, an empty value included, reads as still to be paid.
void DurumSutunu(TcxGridColumn* s) {
    s->OnGetDisplayText = [](TcxGridColumn*, int, QString& Metin) {
        Metin = Metin.trimmed() == QLatin1String("1") ? QStringLiteral("Ödendi") : QStringLiteral("Ödenecek");
    };
}

constexpr TListeSutunu kSutunlar[] = {
    {"ISLEM_ID", u"Kayıt No", "Integer", true, false, 70},
    {"UNVANI", u"Cari Hesap", "String", true, false, 200},
    {"KOD2", u"Taksit No", "String", true, false, 70},
    {"VADE", u"Vadesi", "DateTime", true, false, 90},
    {"BELGE_NO", u"Bağlı Belge No", "String", true, false, 100},
    {"BORC", u"Tutar", "Currency", true, false, 110, ",0.00 TL;-,0.00 TL"},
    {"KOD", u"Durum", "String", true, false, 80, nullptr, skNone, nullptr, false, -1, &DurumSutunu},
    {"TARIH", u"Belge Tarihi", "DateTime", false},
    {"ACIKLAMA", u"Açıklama", "String", false},
    {"DOVIZ_CINSI", u"Döviz Cinsi", "Integer", false},
    {"TAKIP_KODU", u"Takip Kodu", "String", false},
    {"CARI_KOD", u"Cari Kodu", "String", false},
    {"ISLEM_KODU", u"ISLEM_KODU", "Integer", false},
    {"TABLO_KODU", u"TABLO_KODU", "Integer", false},
    // The key last: the keyboard's row moves start on a shown column.
    {"ID", u"ID", "Integer", false},
};

} // namespace

TTaksit_ListeHizli_Sanal::TTaksit_ListeHizli_Sanal(QWidget* parent) : TBazListeFormu(kTanim, parent) {
    SutunlariKur(kSutunlar);
    KomutlariKur({{lkTamam, {}, QStringLiteral("btnTamam")}, {lkIptal, {}, QStringLiteral("btnIptal")}});
}

void TTaksit_ListeHizli_Sanal::Doldur(const QString& Cari) {
    SerbestSorgu(Taksitler::SecimSorgusu());
    // The parameter belongs to the query set just above and has to be filled before Yenile runs
    // it.
    Baglanti()->Parametre(QStringLiteral("CARI"))->SetAsVariant(Variant(Cari.trimmed()));
    Yenile();
}

bool TTaksit_ListeHizli_Sanal::Execute(const QString& Cari) {
    // Reset before showing, so that a cancelled list or an empty one does not return the
    // instalment of an earlier call.
    ISLEMID = 0;
    TAKSITTUTARI = Currency();
    TAKSITVADESI = TDateTime();
    TAKSITNO.clear();
    Doldur(Cari);
    return Goster();
}

void TTaksit_ListeHizli_Sanal::Secildi(int Kayit) {
    // Confirming an empty list comes here with a negative row, and the values reset by Execute
    // stand.
    if (Kayit < 0) return;
    ISLEMID = Donusumler::VarTamsayiDef(OdakDegeri(QStringLiteral("ISLEM_ID")));
    TAKSITTUTARI = Donusumler::VarParaDef(OdakDegeri(QStringLiteral("BORC")));
    const Variant vade = OdakDegeri(QStringLiteral("VADE"));
    // An instalment without a due date gives an empty date instead of converting a null.
    TAKSITVADESI = vade.isNullOrEmpty() ? TDateTime() : vade.toDateTime();
    TAKSITNO = Donusumler::VarMetin(OdakDegeri(QStringLiteral("KOD2"))).trimmed();
}

TTaksit_ListeHizli_Sanal* Taksit_ListeHizli_SanalOrnegi() {
    return ListeOrnegi<TTaksit_ListeHizli_Sanal>();
}
