/*
 * Runs an account card from one description of its kind, fTur, which supplies the code column, the
 * next free code, the rows' definition and the wording of refusals. Saving goes through HesabiYaz,
 * which gathers the editors' values and turns the outcome of HesapKartlari::Kaydet into the form's
 * result. FarkliKaydet and KodDegistir write nothing themselves: one sets fKopya, the other shows
 * fYeniKod, and HesabiYaz reads both on the next save. YeniKodAlaniniKur has to run before
 * HesabiYaz or YeniKoduGizle, since both use fYeniKod without a null test.
 */
#include "modules/finance/screens/HesapKartiFormu.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/accounts/screens/Form_Dosya_YonetimiHizliListe.h"
#include "platform/ui/EditBase.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/MurvaExpressEditors.h"

#include <QMap>

using namespace MurvaExpress;

// Tur is copied, but its strings and functions are held as pointers, so they must outlive the
// card, as literals do.
THesapKartiFormu::THesapKartiFormu(const QString& Tablo, const THesapKartiTuru& Tur, QWidget* parent)
    : TBazKartFormu(Tablo, QStringLiteral("ID"), parent), fTur(Tur) {
    KayitTuru = Tur.KayitTuru;
    KodAlani = QLatin1String(Tur.KodAlani);
    AdAlani = QLatin1String(Tur.AdAlani);
    SetYetkiEkranAdi(QString::fromUtf16(Tur.YetkiEkrani));
}

QString THesapKartiFormu::Metin(const TcxCustomEdit* e) {
    return e ? Donusumler::VarMetin(e->EditValue()).trimmed() : QString();
}

void THesapKartiFormu::MuhasebeKoduSecimi(std::initializer_list<const char*> Alanlar) {
    for (const char* a : Alanlar)
        if (auto* e = qobject_cast<TcxCustomTextEdit*>(Editor(a)))
            e->Properties()->OnButtonClick = [e](TcxCustomEdit*, int) {
                // Tested at the click, so a field that turns read-only after the set-up is covered
                // too.
                if (e->ReadOnly()) return;
                const Variant onceki = e->EditValue();
                Kitaplik::THesapPlaniKaydi k;
                if (!KodGirisi::HesapKoduListedenSec(e, nullptr, k)) e->SetEditValue(onceki);
            };
}

QPushButton* THesapKartiFormu::KartDugmeleri(const QString& Ad, const QString& Baslik,
                                             const QString& DosyaTuru, const QString& KodDegistirBasligi) {
    fFarkli = Dugme(QStringLiteral("btnFarkliKaydet"), QStringLiteral("&Farklı Kaydet"),
                    [this] { FarkliKaydet(); });
    // DosyaTuru is captured by value because the click comes after this method has returned. The
    // code is read at the click, so it is whatever the editor holds then, saved or not.
    QPushButton* dosyalar = Dugme(Ad, Baslik, [this, DosyaTuru] {
        Dosya_Yonetimi_ListeHizli_SanalOrnegi()->Execute(
            -1, KayitTuru, Editor(fTur.KodAlani)->EditText().trimmed(), TDateTime(), DosyaTuru);
    });
    fKodDegistir = Dugme(QStringLiteral("btnKodDegistir"), KodDegistirBasligi, [this] { KodDegistir(); });
    return dosyalar;
}

TcxCustomEdit* THesapKartiFormu::Editor(const char* Alan) const {
    return const_cast<THesapKartiFormu*>(this)->Alanlar().Editor(QLatin1String(Alan));
}

void THesapKartiFormu::YeniKodAlaniniKur() {
    auto* e = new TvxTextEdit(Layout());
    e->setObjectName(QStringLiteral("aYeniHesapKodu"));
    e->KarakterTipi = ktBuyuk;
    e->Properties()->MaxLength = 10;
    fYeniKod = e;
    TdxLayoutItem* kod = Alanlar().Oge(QLatin1String(fTur.KodAlani));
    TdxLayoutItem* yeni = kod->Parent()->CreateItem(QStringLiteral("Yeni Hesap Kodu "), fYeniKod);
    yeni->SetName(QStringLiteral("lyYeniHesapKodu"));
    // With the code at index 2 the new field goes to 3, directly below it.
    yeni->MoveTo(kod->Parent(), kod->Index() + 1);
}

// Hiding the field is what keeps HesabiYaz from taking its text; emptying it lets the next
// KodDegistir start blank.
void THesapKartiFormu::YeniKoduGizle() {
    fKopya = false;
    fYeniKod->SetEditValue(Variant::null());
    if (TdxLayoutItem* y = Layout()->FindItem(fYeniKod)) y->SetVisible(false);
}

void THesapKartiFormu::FarkliKaydet() {
    // The flag outlives a refused save, so a corrected retry still goes in as a new account;
    // YeniKoduGizle drops it.
    fKopya = true;
    Baglanti()->AnahtarDegeri = Variant::null();
    TcxCustomEdit* kod = Editor(fTur.KodAlani);
    kod->setEnabled(true);
    // Without an open company database the old code stays in the editor for the user to change.
    if (fb::Database* db = Kitaplik::Oturum().FirmaVeritabani)
        kod->SetEditValue(Variant(fTur.SonrakiKod(*db, 1)));
    Uyar(QStringLiteral("Yeni hesap kodunu ve değişecek bilgileri yazıp, Tamam tuşuna basınız."),
         QStringLiteral("FARKLI KAYIT"));
    GuvenliOdaklan(kod);
}

void THesapKartiFormu::KodDegistir() {
    if (TdxLayoutItem* y = Layout()->FindItem(fYeniKod)) y->SetVisible(true);
    Uyar(QStringLiteral("Yeni hesap kodunu giriniz ve Kayıt ediniz."),
         QStringLiteral("HESAP KODU DEĞİŞİKLİĞİ"));
    GuvenliOdaklan(fYeniKod);
}

TKayitSonucu THesapKartiFormu::HesabiYaz(bool Kopya, QString& Kaydedilen) {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    if (!db) return TKayitSonucu::Vazgecildi();
    QMap<QString, Variant> degerler;
    Alanlar().DegerleriVer([&](const QString& a, const Variant& v) { degerler.insert(a.toUpper(), v); });
    // An empty state is an account in use.
    if (degerler.value(QStringLiteral("PASIF")).toString() != QLatin1String("T"))
        degerler.insert(QStringLiteral("PASIF"), Variant(QStringLiteral("F")));
    int id = (Kopya || fKopya) ? -1 : KayitID();
    // The typed code counts only while its field is visible, and a Qt widget is visible only when
    // its parents are shown too.
    const QString yeniKod = fYeniKod->isVisible() ? Metin(fYeniKod) : QString();
    const QString alan = QLatin1String(fTur.KodAlani);
    const QString kod = Metin(Editor(fTur.KodAlani));
    const QString zatenVar =
        QStringLiteral("\" Kodlu ") + QString::fromUtf16(fTur.HesapAdi) +
        QStringLiteral(" daha önceden tanımlanmıştır.\nLütfen gerekli değişikliği yapınız.");
    switch (HesapKartlari::Kaydet(*db, fTur.Tanim(), id, degerler, yeniKod)) {
    case HesapKartlari::kkKaydedildi:
        Kaydedilen = yeniKod.isEmpty() ? kod : yeniKod;
        if (!yeniKod.isEmpty()) Editor(fTur.KodAlani)->SetEditValue(Variant(yeniKod));
        return TKayitSonucu::Kaydedildi(id);
    case HesapKartlari::kkKodBos:
        return TKayitSonucu::Eksik(QString::fromUtf16(fTur.KodBasligi), alan);
    case HesapKartlari::kkKodVar:
        return TKayitSonucu::Reddet(u'"' + kod + zatenVar, alan);
    case HesapKartlari::kkYeniKodVar: {
        TKayitSonucu r = TKayitSonucu::Reddet(u'"' + yeniKod + zatenVar);
        // This field was not made through Alanlar(), so the refusal gets the editor itself instead
        // of a column name.
        r.Odak = fYeniKod;
        return r;
    }
    }
    return TKayitSonucu::Vazgecildi();
}
