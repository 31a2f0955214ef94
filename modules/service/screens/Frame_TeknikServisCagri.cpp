/*
 * Builds and runs two service forms, the call request and the remote help, from one base class
 * that fTur steers. The planning and closing editors are made just for the call request, so their
 * pointers stay null in the other form and are tested before use. YeniKayit sets up a blank
 * record, Ac runs it first and then fills the editors from the database, and Kaydet gathers them
 * back into a record. ID, fKayit and FrameKontrol1->IslemID describe the same record and have to
 * change together; -1 stands for one not saved yet.
 */
#include "modules/service/screens/Frame_TeknikServisCagri.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "modules/common/Numaralama.h"
#include "modules/common/Ortak.h"
#include "modules/documents/RaporAcicilari.h"
#include "modules/service/screens/TeknikServisEkranOrtak.h"
#include "platform/ui/Editors.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaExpressEditors.h"

#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace MurvaExpress;
namespace ts = TeknikServis;

using namespace TeknikServisEkranOrtak;

// Builds the form group by group: the group box first, then its editors, then the rows that place
// them. The rows name members instead of editors, which lets the tables be constant, and Kur
// receives this to reach the editors. An editor therefore has to be made before the Kur call whose
// table names it.
TTeknikServisCagriTabani::TTeknikServisCagriTabani(ts::TServisTuru Tur, QWidget* parent)
    : TOlcekliFrame(parent), fTur(Tur) {
    const bool cagri = Tur == ts::stCagri;
    FrameKontrol1 = FormKontrolu(
        this, cagri ? QStringLiteral("ÇAĞRI TALEP FORMU") : QStringLiteral("UZAKTAN YARDIM FORMU"),
        cagri ? QStringLiteral("Servis Talep Çağrısı") : QStringLiteral("Uzaktan Yardım İşlemi"));

    auto* ana = new QVBoxLayout(this);
    aKayitBilgisi = Editor<TvxLabel>(this, "aKayitBilgisi");
    ana->addWidget(aKayitBilgisi);
    auto* govde = new QHBoxLayout;
    auto* sol = new QVBoxLayout;
    auto* sag = new QVBoxLayout;
    govde->addLayout(sol, 1);
    govde->addLayout(sag, 1);
    ana->addLayout(govde, 1);

    using T = TTeknikServisCagriTabani;
    // These masks tie a row to one kind of form. The planning table needs them because it lists
    // aTeknisyen twice, once for each form, and a single editor can stand in only one place.
    constexpr unsigned cagrida = SutunTurleri(ts::stCagri), uzakta = SutunTurleri(ts::stUzakYardim);
    // Each group's lines go in as its editors are made: a pair side by side joins the tab order where
    // its line goes in.
    TFiltreBandi bant(this, sol);
    bant.GrupFormu(QStringLiteral("Firma"), GrupFormu(this, sol,
                                                      cagri ? QStringLiteral("TALEP EDEN FİRMA")
                                                            : QStringLiteral("YARDIM ALAN FİRMA")));
    aCariKodu_BH = Editor<KodGirisi::TvxKodEdit>(this, "aCariKodu_BH");
    FrameKontrol1->AktifKontrol = aCariKodu_BH;
    aCariUnvani = Editor<TvxLabel>(this, "aCariUnvani");
    aAdresi = Editor<TvxLabel>(this, "aAdresi");
    aGorusulenKisi = Editor<TcxTextEdit>(this, "aGorusulenKisi");
    aGorusulenKisi->Properties()->MaxLength = 20;
    static constexpr TFiltreSatiri<T> kFirma[] = {
        MurvaExpress::HazirAlan<T>(u"Firma", u"Kodu", &T::aCariKodu_BH),
        MurvaExpress::HazirAlan<T>(u"Firma", u"Unvanı ", &T::aCariUnvani),
        MurvaExpress::HazirAlan<T>(u"Firma", u"Adresi", &T::aAdresi),
        MurvaExpress::HazirAlan<T>(u"Firma", u"Görüşülen Kişi", &T::aGorusulenKisi),
    };
    bant.Kur<T>(kFirma, this, fTur);

    bant.GrupFormu(QStringLiteral("Talep"), GrupFormu(this, sol,
                                                      cagri ? QStringLiteral("ÇAĞRI TALEP BİLGİLERİ")
                                                            : QStringLiteral("UZAK YARDIM")));
    aBelgeNo = Editor<TcxTextEdit>(this, "aBelgeNo");
    // The number is not typed: YeniKayit proposes the next one and Ac shows the stored one.
    aBelgeNo->SetReadOnly(true);
    aTarih = Editor<TcxDateEdit>(this, "aTarih");
    aKabulSaati = Editor<TcxTextEdit>(this, "aKabulSaati");
    // Five characters are enough for a time such as 09:30.
    aKabulSaati->Properties()->MaxLength = 5;
    aAciklama = Editor<TcxTextEdit>(this, "aAciklama");
    aAciklama->Properties()->MaxLength = 80;
    aNetUcret = Editor<TcxCurrencyEdit>(this, "aNetUcret");
    static constexpr TFiltreSatiri<T> kTalep[] = {
        MurvaExpress::HazirAlan<T>(u"Talep", u"Evrak No", &T::aBelgeNo),
        MurvaExpress::HazirAlan<T>(u"Talep", u"Çağrı Zamanı", &T::aTarih),
        MurvaExpress::HazirAlan<T>(u"Talep", nullptr, &T::aKabulSaati, 0, kYaninda),
        MurvaExpress::HazirAlan<T>(u"Talep", u"Açıklama ", &T::aAciklama),
        MurvaExpress::HazirAlan<T>(u"Talep", u"Ücret ", &T::aNetUcret),
    };
    bant.Kur<T>(kTalep, this, fTur);

    // Made for both kinds, because loading and saving use the technician without a test; only the
    // group it stands in differs.
    aTeknisyen = Editor<KodGirisi::TvxKodEdit>(this, "aTeknisyen");
    aTeknisyenAdi = Editor<TvxLabel>(this, "aTeknisyenAdi");
    // Of the planning and closing editors, aTeslimEdilecekTarih is the one the other methods test,
    // and they take the rest to exist whenever it does. Both blocks must therefore keep the same
    // condition.
    if (cagri) {
        bant.GrupFormu(QStringLiteral("Plan"), GrupFormu(this, sol, QStringLiteral("PLANLANLAMA")));
        aTeslimEdilecekTarih = Editor<TcxDateEdit>(this, "aTeslimEdilecekTarih");
        aTeslimEdilecekSaat = Editor<TcxTextEdit>(this, "aTeslimEdilecekSaat");
        aTeslimEdilecekSaat->Properties()->MaxLength = 5;
    }
    // The remote help's helper stands on its request group.
    static constexpr TFiltreSatiri<T> kPlan[] = {
        MurvaExpress::HazirAlan<T>(u"Plan", u"Tarih ", &T::aTeslimEdilecekTarih, cagrida),
        MurvaExpress::HazirAlan<T>(u"Plan", nullptr, &T::aTeslimEdilecekSaat, cagrida, kYaninda),
        MurvaExpress::HazirAlan<T>(u"Plan", u"Gidecek Kişi", &T::aTeknisyen, cagrida),
        MurvaExpress::HazirAlan<T>(u"Plan", nullptr, &T::aTeknisyenAdi, cagrida, kYaninda),
        MurvaExpress::HazirAlan<T>(u"Talep", u"Yardımda Bulanan ", &T::aTeknisyen, uzakta),
        MurvaExpress::HazirAlan<T>(u"Talep", nullptr, &T::aTeknisyenAdi, uzakta, kYaninda),
    };
    // For the remote help the planning pointers are null here and no "Plan" group was made, so the
    // masks are what keep those rows out.
    bant.Kur<T>(kPlan, this, fTur);

    auto* talepler =
        new QGroupBox(cagri ? QStringLiteral("TALEPLER") : QStringLiteral("YAPILAN İŞLEMLER"), this);
    auto* tl = new QVBoxLayout(talepler);
    aSikayetleri_GY = Editor<TcxMemo>(talepler, "aSikayetleri_GY");
    tl->addWidget(aSikayetleri_GY);
    sag->addWidget(talepler, 1);
    if (cagri) {
        // These rows carry no mask, since the whole block, its Kur call included, runs for the
        // call request alone.
        bant.GrupFormu(QStringLiteral("Kapat"), GrupFormu(this, sag, QStringLiteral("TALEP KAPATMA")));
        aTeslimTarihi = Editor<TcxDateEdit>(this, "aTeslimTarihi");
        aTeslimSaati = Editor<TcxTextEdit>(this, "aTeslimSaati");
        aTeslimSaati->Properties()->MaxLength = 5;
        aTeslimAlan = Editor<TcxTextEdit>(this, "aTeslimAlan");
        aTeslimAlan->Properties()->MaxLength = 30;
        aTeslimNotlari_GY = Editor<TcxMemo>(this, "aTeslimNotlari_GY");
        static constexpr TFiltreSatiri<T> kKapat[] = {
            MurvaExpress::HazirAlan<T>(u"Kapat", u"Tarih", &T::aTeslimTarihi),
            MurvaExpress::HazirAlan<T>(u"Kapat", nullptr, &T::aTeslimSaati, 0, kYaninda),
            MurvaExpress::HazirAlan<T>(u"Kapat", u"Hizmet Alan Kişi", &T::aTeslimAlan),
            MurvaExpress::HazirAlan<T>(u"Kapat", u"Yapılan İşlemler", &T::aTeslimNotlari_GY),
        };
        bant.Kur<T>(kKapat, this, fTur);
    }
    sol->addStretch(1);

    // The callback keeps the account code in OncekiCariHesap. YeniKayit clears that value and Ac
    // sets it to the stored code, so it follows the record on the screen.
    CariAlaniBagla(aCariKodu_BH, aCariUnvani, aAdresi, CariKaydi,
                   [this](const QString& Kod) { OncekiCariHesap = Kod; });
    GrupAlaniBagla(aTeknisyen, aTeknisyenAdi, gtTsTeknisyen);

    FrameKontrol1->OnKomutYeni = [this](QObject*) { YeniKayit(); };
    FrameKontrol1->OnKomutKayit = [this](QObject*) {
        // The print after a save only follows a save that went through.
        if (Kaydet() && EvetMi(44)) FrameKontrol1->Yazdir();
    };
    FrameKontrol1->OnKomutSil = [this](QObject*) { Sil(); };
    // The service data is opened by ID, while the account code comes from the editor. fTur picks
    // the heading and the print design together, so a new kind of form would need both.
    FrameKontrol1->OnRaporDegiskenleriniDoldur = [this](QObject*) {
        OrtakIslemler::RaporServisAc(ID);
        RaporuDoldur(aCariKodu_BH->EditText().trimmed(),
                     fTur == ts::stCagri ? QStringLiteral("SERVİS TALEP ÇAĞRISI")
                                         : QStringLiteral("UZAKTAN YARDIM FORMU"),
                     fTur == ts::stCagri ? TeknikServisBaskiTasarimi::sfCagri
                                         : TeknikServisBaskiTasarimi::sfUzakYardim);
    };
    // The printed record stays on the screen unless the user agrees to start a new one.
    FrameKontrol1->OnKomutYazdirBitti = [this](QObject*) {
        if (EvetMi(68)) YeniKayit();
    };
    // Starts blank only while no record is loaded. Ac puts the record's id in IslemID before it
    // shows the frame, which keeps an opened record from being emptied here.
    OnCreate = [this](QObject*) {
        if (FrameKontrol1->IslemID < 1) YeniKayit();
    };
}

// Empties the form and then puts in the defaults; the order matters, as emptying afterwards would
// wipe them. It also serves as the reset for Ac and for Sil after a deletion.
void TTeknikServisCagriTabani::YeniKayit() {
    EditorleriBosalt(this, aKayitBilgisi);
    CariKaydi = Kitaplik::TCariKaydi();
    // Kaydet starts from fKayit, so without this reset the fields that have no editor would pass
    // from the previous record into the new one.
    fKayit = ts::TServisKaydi();
    FrameKontrol1->IslemID = -1;
    // Without a database the number simply stays empty; Kaydet refuses to save in that state
    // anyway.
    if (Db()) aBelgeNo->SetEditValue(Variant(OrtakIslemler::SonrakiServisBelgeNo(*Db(), 1)));
    const TDateTime bugun = TDateTime::fromQDate(QDate::currentDate());
    aTarih->SetDate(bugun);
    aKabulSaati->SetEditValue(Variant(Saat()));
    if (aTeslimEdilecekTarih) {
        // A new call is planned for tomorrow at the present time; the closing fields stay empty
        // until the work is done.
        aTeslimEdilecekTarih->SetDate(TDateTime::fromQDate(QDate::currentDate().addDays(1)));
        aTeslimEdilecekSaat->SetEditValue(Variant(Saat()));
    }
    ID = -1;
    OncekiCariHesap.clear();
    KayitBilgisiYaz(aKayitBilgisi, ID);
    FrameKontrolunuOdakla(aCariKodu_BH);
    // Comes last so that the defaults filled in above do not count as changes made by the user.
    FrameKontrol1->SetModified(false);
}

// The form is reset first, so a negative id, a missing database or a record that is not found all
// end with a blank new form, which is still shown. EskiKayitAciliyor is set for as long as the
// editors are being filled.
void TTeknikServisCagriTabani::Ac(int Kayit_ID) {
    EskiKayitAciliyor = true;
    YeniKayit();
    if (Kayit_ID >= 0 && Db()) {
        const std::optional<ts::TServisKaydi> k = ts::Oku(*Db(), Kayit_ID);
        if (!k) {
            // ID is still -1 from YeniKayit at this point, so saving after this warning would
            // store a new record.
            Uyar(QStringLiteral("Ulaşmak istediğiniz kayıt veritabanında bulunamadı."));
        } else {
            // The whole record is kept, including values that no editor shows, so that Kaydet can
            // write them back unchanged.
            fKayit = *k;
            ID = Kayit_ID;
            FrameKontrol1->IslemID = Kayit_ID;
            aCariKodu_BH->SetEditValue(Variant(k->CARI_KOD));
            OncekiCariHesap = k->CARI_KOD;
            aGorusulenKisi->SetEditValue(Variant(k->GORUSULEN_KISI));
            aBelgeNo->SetEditValue(Variant(k->BELGE_NO));
            aTarih->SetDate(k->TARIH);
            aKabulSaati->SetEditValue(Variant(k->SAAT));
            aAciklama->SetEditValue(Variant(k->ACIKLAMA));
            aNetUcret->SetValue(k->NET_UCRET);
            aSikayetleri_GY->SetEditValue(Variant(k->SIKAYETLER));
            aTeknisyen->SetEditValue(Variant(k->TEKNISYEN));
            // This one test covers the closing fields too, as they are made under the same
            // condition.
            if (aTeslimEdilecekTarih) {
                aTeslimEdilecekTarih->SetDate(k->TESLIM_EDILCEK_TARIH);
                aTeslimEdilecekSaat->SetEditValue(Variant(k->TESLIM_EDILECEK_SAAT));
                aTeslimTarihi->SetDate(k->TESLIM_TARIHI);
                aTeslimSaati->SetEditValue(Variant(k->TESLIM_SAATI));
                aTeslimAlan->SetEditValue(Variant(k->TESLIM_ALAN));
                aTeslimNotlari_GY->SetEditValue(Variant(k->TESLIM_NOTLARI));
            }
        }
    }
    // Sinif() is virtual, so this shared code shows the frame of the derived form. Without a frame
    // screen the record is loaded but not brought up.
    if (FrameEkrani()) FrameEkranindaGoster(&Sinif(), true, true, true);
    KayitBilgisiYaz(aKayitBilgisi, ID);
    EskiKayitAciliyor = false;
    FrameKontrol1->SetModified(false);
}

// The account and the date are checked for both forms, the planning date for the call request
// only. The closing fields are not required, so a call can be saved while it is still open.
bool TTeknikServisCagriTabani::Kontrol() {
    if (!GirisleriAl(this, aCariKodu_BH, aTarih)) return false;
    if (aTeslimEdilecekTarih && aTeslimEdilecekTarih->Date().isEmpty()) {
        Uyar(QStringLiteral("Planlama Tarih değerini doldurunuz."));
        FrameKontrolunuOdakla(aTeslimEdilecekTarih);
        return false;
    }
    return true;
}

// Collects the editors into a copy and replaces fKayit only after the write succeeded, so a failed
// save leaves the form's record as it was. The result tells the save command whether to offer the
// print.
bool TTeknikServisCagriTabani::Kaydet() {
    if (!Db() || !Kontrol()) return false;
    ts::TServisKaydi k = fKayit;
    // The form's ID decides which record is written, whatever fKayit holds. For a new record it is
    // -1; if the write returns 57, ID and IslemID become 57 and the next save goes to that record.
    k.ID = ID;
    k.ISLEM_TURU = fTur;
    k.CARI_KOD = aCariKodu_BH->EditText().trimmed();
    k.GORUSULEN_KISI = aGorusulenKisi->EditText().trimmed();
    k.BELGE_NO = aBelgeNo->EditText().trimmed();
    k.TARIH = aTarih->Date();
    k.SAAT = aKabulSaati->EditText().trimmed();
    k.ACIKLAMA = aAciklama->EditText().trimmed();
    k.NET_UCRET = aNetUcret->Value();
    // The memos are taken as typed, while the single-line texts are trimmed.
    k.SIKAYETLER = aSikayetleri_GY->EditText();
    k.TEKNISYEN = aTeknisyen->EditText().trimmed();
    if (aTeslimEdilecekTarih) {
        k.TESLIM_EDILCEK_TARIH = aTeslimEdilecekTarih->Date();
        k.TESLIM_EDILECEK_SAAT = aTeslimEdilecekSaat->EditText().trimmed();
        k.TESLIM_TARIHI = aTeslimTarihi->Date();
        k.TESLIM_SAATI = aTeslimSaati->EditText().trimmed();
        k.TESLIM_ALAN = aTeslimAlan->EditText().trimmed();
        k.TESLIM_NOTLARI = aTeslimNotlari_GY->EditText();
    }
    // ID is assigned inside the callback, so it keeps its old value if the write throws before
    // returning one.
    if (!KumSaatiyleKaydet([&] { ID = ts::Kaydet(*Db(), k); })) return false;
    fKayit = k;
    FrameKontrol1->IslemID = ID;
    KayitBilgisiYaz(aKayitBilgisi, ID);
    FrameKontrol1->SetModified(false);
    return true;
}

// When KaydiSil returns false the form is left as it is; otherwise it goes on with a blank record,
// so the deleted ID cannot be saved again.
void TTeknikServisCagriTabani::Sil() {
    if (KaydiSil(ID)) YeniKayit();
}

// The derived classes add just the kind, an object name and their frame class; the behaviour is
// all in the base.
TTeknikServisCagriFormu::TTeknikServisCagriFormu(QWidget* parent)
    : TTeknikServisCagriTabani(ts::stCagri, parent) {
    setObjectName(QStringLiteral("TeknikServisCagriFormu"));
}
// Used by Ac, which runs after construction. A call from the base constructor would not reach this
// override.
const TFrameSinifi& TTeknikServisCagriFormu::Sinif() const {
    return FrameSinifi<TTeknikServisCagriFormu>();
}

TTeknikServisUzakYardimFormu::TTeknikServisUzakYardimFormu(QWidget* parent)
    : TTeknikServisCagriTabani(ts::stUzakYardim, parent) {
    setObjectName(QStringLiteral("TeknikServisUzakYardimFormu"));
}
const TFrameSinifi& TTeknikServisUzakYardimFormu::Sinif() const {
    return FrameSinifi<TTeknikServisUzakYardimFormu>();
}

// The cast gives null if the frame obtained is of another class.
TTeknikServisCagriFormu* TeknikServisCagriFormuOrnegi() {
    return qobject_cast<TTeknikServisCagriFormu*>(FrameOrnegi(&FrameSinifi<TTeknikServisCagriFormu>()));
}
TTeknikServisUzakYardimFormu* TeknikServisUzakYardimFormuOrnegi() {
    return qobject_cast<TTeknikServisUzakYardimFormu*>(
        FrameOrnegi(&FrameSinifi<TTeknikServisUzakYardimFormu>()));
}
