/*
 * Turns a search text into a member query, shows the rows in a selection list and leaves the
 * chosen member in TcNo and UyeNo. Execute drives it: ListeDoldur sets the query, its parameters
 * and the heading, the refresh ends in Dolduruldu, which stores the row count, and Execute reads
 * that count to decide whether to offer a new member. Adding and editing go through the member
 * card, after which the list is filled again. The balance label follows the focused row.
 */
#include "modules/members/screens/Form_UyeListesiHizli.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/members/AidatBelgeleri.h"
#include "modules/members/UyeKarti.h"
#include "modules/members/screens/Form_UyeKarti.h"
#include "platform/types/FormatFloat.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace MurvaExpress;

namespace {

constexpr TListeTanimi kTanim{"TUye_Listesi_Hizli", u"ÜYE LİSTESİ", "UYE", "grListe", 760, 520, true};

// The field names are also the keys OdakDegeri reads below: ID for editing, UY_UYE_NO for the
// balance and the delete, NC_TCKIMLIK for the choice. A column renamed or dropped here has to
// change there too.
constexpr TListeSutunu kSutunlar[] = {
    {"ID", u"ID", "Integer", false},
    {"UY_UYE_NO", u"Üye No", "Integer", true, false, 80},
    {"ADI_SOYADI", u"Adı Soyadı", "String", true, false, 220},
    {"NC_TCKIMLIK", u"T.C No", "String", false},
    {"ADRESI_EV", u"Adresi", "String", false},
    {"NC_BABA_ADI", u"Baba Adı"},
    {"NC_ANA_ADI", u"Ana Adı"},
    {"AD_TELCEP1", u"Cep Telefonu", "String", false},
    {"AD_TELEV1", u"EV Telefonu", "String", false},
    {"UY_UYELIK_GRUBU", u"Üyelik Tipi"},
};

// Holds only for a limited fill; ListeDoldur passes 0 in its place for a search, so a text lists
// every match.
constexpr int kSatirSiniri = 500;

// Asked for anew at each use, and null without an open firm database, so callers test it before
// dereferencing.
fb::Database* Vt() {
    return Kitaplik::Oturum().FirmaVeritabani;
}

} // namespace

TUye_Listesi_Hizli_Sanal::TUye_Listesi_Hizli_Sanal(QWidget* parent) : TBazListeFormu(kTanim, parent) {
    YetkiEkraniAyarla(QStringLiteral("TUye_Listesi_Hizli"));
    SutunlariKur(kSutunlar);
    AltToplam(QStringLiteral("UY_UYE_NO"), skCount, QStringLiteral("# Adet"));
    SecimListesi = true;
    SatirsizSecimIptal = true;
    fBaslik = new QLabel(QStringLiteral("KULLANIMDA OLAN TÜM HESAPLAR LİSTELENİYOR"), this);
    fBaslik->setObjectName(QStringLiteral("aBaslik"));
    UstBolum()->addWidget(fBaslik);
    fBakiye = new QLabel(this);
    fBakiye->setObjectName(QStringLiteral("aBakiye"));
    UstBolum()->addStretch();
    UstBolum()->addWidget(fBakiye);
    KomutlariKur({{lkTamam},
                  {lkEkle, [this] { UyeEkle(); }},
                  {lkDuzelt, [this] { UyeDuzelt(); }},
                  {lkSil, [this] { Sil(); }},
                  {lkIptal}});
    Grid()->OnFocusedRecordChanged = [this](TcxGridTableView*, int, int) { BakiyeleriGoster(); };
}

void TUye_Listesi_Hizli_Sanal::ListeDoldur(bool Sinirli, const QString& Aranan) {
    const QString metin = Aranan.trimmed();
    // The query has its ARANAN and UYENO parameters only when there is a text, so the query comes
    // first, the parameters under the same condition next, and the refresh that runs it last.
    SerbestSorgu(UyeKarti::SecimSorgusu(!metin.isEmpty(), Sinirli ? kSatirSiniri : 0));
    if (!metin.isEmpty()) {
        Baglanti()->Parametre(QStringLiteral("ARANAN"))->SetAsVariant(Variant(metin.left(50)));
        Baglanti()
            ->Parametre(QStringLiteral("UYENO"))
            ->SetAsVariant(Variant(Donusumler::MetniTamsayiyaCevir2(metin)));
    }
    fBaslik->setText(metin.isEmpty()
                         ? QStringLiteral("KULLANIMDA OLAN TÜM HESAPLAR LİSTELENİYOR")
                         : QStringLiteral("İÇİNDE ") + metin + QStringLiteral(" KELİMESİ GEÇEN KAYITLAR"));
    Yenile();
}

void TUye_Listesi_Hizli_Sanal::Dolduruldu() {
    KayitSayisi = Grid()->RecordCount();
    BakiyeleriGoster();
}

void TUye_Listesi_Hizli_Sanal::BakiyeleriGoster() {
    const Variant no = OdakDegeri(QStringLiteral("UY_UYE_NO"));
    if (!Vt() || no.isNullOrEmpty()) {
        fBakiye->clear();
        return;
    }
    const Currency b = AidatBelgeleri::Bakiye(*Vt(), no.toInt());
    // The amount is shown without its sign and the letter carries the side: -150 reads as 150 with
    // (A), +150 as 150 with (B), and zero has no letter.
    fBakiye->setText(QStringLiteral("Bakiyesi : ") +
                     SysUtils::FormatCurr(QStringLiteral(",0.00"), b < Currency() ? Currency() - b : b) +
                     (b > Currency()   ? QStringLiteral(" (B)")
                      : b < Currency() ? QStringLiteral(" (A)")
                                       : QString()));
}

bool TUye_Listesi_Hizli_Sanal::Execute(const QString& Aranan, const QString& FaaliyetKd) {
    FaaliyetKodu = FaaliyetKd;
    // The one list instance is used again and again, so the last choice is emptied before any
    // early return can leave it standing.
    TcNo.clear();
    UyeNo = 0;
    if (!ErisimDenetle()) return false;
    const QString metin = Aranan.trimmed();
    // No text gives at most 500 members; a text such as "ali" is searched without a limit.
    ListeDoldur(metin.isEmpty(), metin);
    if (!metin.isEmpty() && KayitSayisi == 0) {
        if (!Kitaplik::Sor(
                QStringLiteral("İçinde '") + metin +
                    QStringLiteral("' kelimesi geçen kayıt bulunamadı. Yeni kayıt oluşturmak istermesiniz."),
                QStringLiteral("KAYIT BULUNAMADI"), Kitaplik::mrProblem, Kitaplik::dgEvet))
            return false;
        UyeEkle();
        // UyeEkle leaves the unfiltered list behind when the card was saved, so the search is run
        // again. The list is shown even if the card was cancelled.
        ListeDoldur(false, metin);
    }
    return Goster();
}

bool TUye_Listesi_Hizli_Sanal::UyeEkle() {
    TUye_Karti_Sanal* kart = Uye_Karti_SanalOrnegi();
    kart->setWindowTitle(QStringLiteral("YENİ ÜYE"));
    // -1 opens the card on a new member.
    if (!kart->Ac(-1)) return false;
    ListeDoldur(true, QString());
    return true;
}

bool TUye_Listesi_Hizli_Sanal::UyeDuzelt() {
    if (Grid()->FocusedRecordIndex() < 0) {
        Kitaplik::Bildir(QStringLiteral("Düzeltme yapılacak hesabı listeden seçiniz"),
                         QStringLiteral("SEÇİM YAPILMADI"));
        return false;
    }
    TUye_Karti_Sanal* kart = Uye_Karti_SanalOrnegi();
    kart->setWindowTitle(OdakDegeri(QStringLiteral("ADI_SOYADI")).toString() +
                         QStringLiteral(" ÜYE HESAP DETAYLARI"));
    if (!kart->Ac(OdakDegeri(QStringLiteral("ID")).toInt())) return false;
    // Runs the present query again, so a search stays in force after an edit, unlike after an add.
    Yenile();
    return true;
}

bool TUye_Listesi_Hizli_Sanal::Sil() {
    if (Grid()->FocusedRecordIndex() < 0 || !Vt()) {
        Kitaplik::Bildir(QStringLiteral("Silinecek hesabı listeden seçiniz"),
                         QStringLiteral("SEÇİM YAPILMADI"));
        return false;
    }
    const int no = OdakDegeri(QStringLiteral("UY_UYE_NO")).toInt();
    // A non-empty text is the reason the member cannot be deleted; it is shown and the
    // confirmation is never reached.
    const QString neden = UyeKarti::SilinemezNedeni(*Vt(), no);
    if (!neden.isEmpty()) {
        Kitaplik::Bildir(neden, QStringLiteral("KAYIT SİLİNEMEZ !"), Kitaplik::mrProblem);
        return false;
    }
    // The member of the focused row goes by its id: another member with the same number stays.
    return OnayliSil(
        QString::number(no) + QStringLiteral(" - ") + OdakDegeri(QStringLiteral("ADI_SOYADI")).toString() +
            QStringLiteral(" \rÜye hesabı silinecektir. Onaylıyormusunuz. ?"),
        QStringLiteral("SİLME ONAYI"), Kitaplik::mrSoru, [](int ID) { UyeKarti::UyeSil(*Vt(), ID); });
}

void TUye_Listesi_Hizli_Sanal::Secildi(int Kayit) {
    FaaliyetKodu.clear();
    // A negative record means that no row was chosen, and both results are emptied.
    TcNo = Kayit >= 0 ? OdakDegeri(QStringLiteral("NC_TCKIMLIK")).toString().trimmed() : QString();
    UyeNo = Kayit >= 0 ? OdakDegeri(QStringLiteral("UY_UYE_NO")).toInt() : 0;
}

TUye_Listesi_Hizli_Sanal* Uye_Listesi_Hizli_SanalOrnegi() {
    // Built at the first call and kept until the program ends, without a parent.
    static auto* l = new TUye_Listesi_Hizli_Sanal;
    return l;
}
