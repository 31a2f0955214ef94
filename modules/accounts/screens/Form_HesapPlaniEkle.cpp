/*
 * Asks for an account's code and name in one form with three modes, told apart by Mod. Execute
 * uses mode 0, where Kontrol only checks the values and the caller writes them; Sor uses -1 and 1,
 * where Kontrol writes the account before the dialog closes. Mod and the code must be set before
 * the dialog is shown, because showEvent fills the fields from them. Success comes back as the
 * dialog result from Execute, but through Tamam in the writing modes.
 */
#include "modules/accounts/screens/Form_HesapPlaniEkle.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "modules/ledger/HesapPlaniListesi.h"
#include "platform/firebird/Database.h"
#include "platform/ui/Editors.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace HesapPlaniListesi;

namespace {

// False also when no firm database is open; that test comes first, so the pointer is not
// dereferenced when null.
bool HesapOku(const QString& Tablo, const QString& Kod, QString& Adi) {
    return Kitaplik::Oturum().FirmaVeritabani &&
           HesapAdiOku(*Kitaplik::Oturum().FirmaVeritabani, Tablo, Kod, Adi);
}

} // namespace

THesapPlaniEkle_Sanal::THesapPlaniEkle_Sanal(QWidget* parent)
    : TBazSatirDiyalogu(QStringLiteral("Hesap Bilgisi"), parent,
                        {.KaydetBasligi = QStringLiteral("&Tamam"),
                         .KaydetAdi = QStringLiteral("btnTamam"),
                         .IptalVarsayilanOlabilir = true}) {
    setObjectName(QStringLiteral("HesapPlaniEkle_Sanal"));
    QFormLayout* form = Form();
    fKod = new TcxTextEdit(this);
    fKod->Properties()->CharCase = ecUpperCase;
    // The limits of 20 here and 73 below are the lengths to which Kontrol cuts the code and name,
    // so they must change together.
    fKod->Properties()->MaxLength = 20;
    fAd = new TcxTextEdit(this);
    fAd->Properties()->MaxLength = 73;
    Ekle(form, QStringLiteral("aHesapKodu"), QStringLiteral("Hesap Kodu :"), fKod);
    Ekle(form, QStringLiteral("aHesapAdi"), QStringLiteral("Hesap Adı :"), fAd);
    resize(420, 120);
}

QString THesapPlaniEkle_Sanal::KodMetni() const {
    return fKod->LineEdit()->text();
}
QString THesapPlaniEkle_Sanal::AdMetni() const {
    return fAd->LineEdit()->text();
}

// Meant for refusals that concern the code, which is why the focus goes back to the code field.
void THesapPlaniEkle_Sanal::Uyar(const QString& Metin, const QString& Baslik) {
    Kitaplik::EkranArayuzu().MesajPenceresi(Variant(Metin), Baslik, Kitaplik::mrDikkat1, {Kitaplik::dgTamam},
                                            Kitaplik::dgTamam, nullptr);
    fKod->setFocus();
}

bool THesapPlaniEkle_Sanal::Execute(const QString& HesKodu, int HesapPlaniTipi) {
    // The shared dialog keeps its members between calls, so the mode and both fields are reset
    // before the new values go in.
    Mod = 0;
    HESAPPLANIDOSYASI = HesapPlaniTipi == 1 ? QStringLiteral("UYEHESAPPLANI") : QStringLiteral("HESAPPLANI");
    fKod->SetEditValue(Variant(QString()));
    fAd->SetEditValue(Variant(QString()));
    // A code of blanks alone counts as empty and asks for a new account.
    Yeni = HesKodu.trimmed().isEmpty();
    if (!Yeni) {
        setWindowTitle(QStringLiteral("Hesap Düzenle"));
        fKod->setEnabled(false);
        QString ad;
        if (HesapOku(HESAPPLANIDOSYASI, HesKodu.trimmed(), ad)) {
            fKod->SetEditValue(Variant(HesKodu.trimmed()));
            fAd->SetEditValue(Variant(ad));
        }
    } else {
        setWindowTitle(QStringLiteral("Hesap Ekle"));
        fKod->setEnabled(true);
    }
    return exec() == QDialog::Accepted;
}

void THesapPlaniEkle_Sanal::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Reset on showing, so Tamam reports only a write made while the dialog was open. In mode 0
    // the fields stay as Execute filled them.
    Tamam = false;
    if (Mod == -1) {
        fKod->setEnabled(true);
        fKod->SetEditValue(Variant(YeniHesapKodu));
        fAd->SetEditValue(Variant(QString()));
    } else if (Mod == 1) {
        // The code is the key of the account being renamed, so it is shown but locked, and the
        // focus goes to the name.
        fKod->setEnabled(false);
        QString ad;
        if (HesapOku(QStringLiteral("HESAPPLANI"), HesapKodu.left(20), ad)) {
            fKod->SetEditValue(Variant(HesapKodu.left(20).trimmed()));
            fAd->SetEditValue(Variant(ad));
        }
    }
    (fKod->isEnabled() ? static_cast<QWidget*>(fKod) : fAd)->setFocus();
}

bool THesapPlaniEkle_Sanal::Kontrol() {
    if (!Kitaplik::Oturum().FirmaVeritabani) return false;
    fb::Database& db = *Kitaplik::Oturum().FirmaVeritabani;
    // Sor returns the text of the field, so the trimmed code is put back there.
    if (Mod == -1) fKod->SetEditValue(Variant(KodMetni().trimmed()));
    const QString kod = KodMetni().trimmed();
    if (kod.isEmpty()) {
        Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(QStringLiteral("Lütfen Hesap Kodu alanını doldurunuz.")), QStringLiteral("EKSİK BİLGİ"),
            Kitaplik::mrDikkat2, {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
        fKod->setFocus();
        return false;
    }
    if (Mod == -1) {
        // The code is looked up as it will be written: a longer one would not fit the column.
        const QString yazilan = kod.left(20).trimmed(), yazilanAd = AdMetni().left(73);
        QString ad;
        if (HesapOku(QStringLiteral("HESAPPLANI"), yazilan, ad)) {
            Uyar(HesapMevcutMetni(yazilan), QStringLiteral("DİKKAT !"));
            return false;
        }
        if (!HesapEkle(db, yazilan, yazilanAd)) return false; // stays open, silent
        Tamam = true;
        // Both pairs of members get the values as written, cut to 20 and 73 characters, not as
        // typed.
        YeniHesapKodu = HesapKodu = yazilan;
        YeniHesapAdi = HesapAdi = yazilanAd;
        return true;
    }
    if (Mod == 1) {
        // The key is HesapKodu as the caller gave it, not the field's text. A code of 25
        // characters is looked up by its first 20.
        if (!HesapAdiniDegistir(db, HesapKodu.left(20).trimmed(), AdMetni().left(73))) return false;
        Tamam = true;
        HesapAdi = AdMetni().left(73);
        return true;
    }
    fKod->SetEditValue(Variant(kod));
    switch (HesapDenetle(db, HESAPPLANIDOSYASI, Yeni, kod, AdMetni())) {
    // Needs no message, since an empty code was already refused above.
    case hhKodBos:
        return false;
    case hhAdBos: {
        // A local for the helper call, not the member Tamam; the check fails here in either case.
        bool tamam = true;
        Kitaplik::EksikBilgiUyarisi(QStringLiteral("Hesap Adı"), fAd, tamam);
        return false;
    }
    case hhKodVar:
        Uyar(KodTanimliMetni(), QStringLiteral("UYARI"));
        return false;
    case hhUstHesapYok:
        Uyar(UstHesapTanimsizMetni(), QStringLiteral("UYARI"));
        return false;
    case hhYok:
        break;
    }
    // Mode 0 ends here with nothing written: the caller takes these two members after Execute
    // returns true.
    HesapKodu = kod;
    HesapAdi = AdMetni();
    return true;
}

THesapPlaniEkle_Sanal* HesapPlaniEkle_SanalOrnegi() {
    // Should the dialog be deleted, QPointer turns null and the next call makes a new one.
    static QPointer<THesapPlaniEkle_Sanal> o;
    if (!o) o = new THesapPlaniEkle_Sanal;
    return o;
}

namespace {
THesapKoduSonucu Sor(int Mod, const QString& Kod) {
    // A dialog of its own, so the mode and codes of the shared one are not disturbed.
    THesapPlaniEkle_Sanal d;
    d.Mod = Mod;
    if (Mod == -1) {
        d.setWindowTitle(QStringLiteral("YENİ HESAP"));
        // A new account takes its proposal from YeniHesapKodu, a rename its key from HesapKodu.
        // Both must be set before exec, which triggers showEvent.
        d.YeniHesapKodu = Kod;
    } else {
        d.setWindowTitle(QStringLiteral("HESAP DÜZELT"));
        d.HesapKodu = Kod;
    }
    d.exec();
    // The texts are read from the fields even after a cancel, so they count only when the first
    // value, Tamam, is true.
    return {d.Tamam, d.aHesapKodu()->LineEdit()->text(), d.aHesapAdi()->LineEdit()->text()};
}
} // namespace

THesapKoduSonucu YeniHesapSor(const QString& OnerilenKod) {
    return Sor(-1, OnerilenKod);
}

THesapKoduSonucu HesapDuzeltSor(const QString& Kod) {
    return Sor(1, Kod);
}
