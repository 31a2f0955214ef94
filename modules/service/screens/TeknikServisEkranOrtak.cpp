/*
 * Carries the steps the technical-service forms share, from binding their code fields to saving,
 * deleting and printing a record. A form binds its account and group fields once; from then on,
 * leaving a field looks the code up and fills the labels beside it, and for an account also a
 * record the form owns. GirisleriAl belongs before KumSaatiyleKaydet, because it makes the editors
 * take the text still being typed. RaporuDoldur works on the report FrxPreview currently holds, so
 * the form opens its own data sets before calling it.
 */
#include "modules/service/screens/TeknikServisEkranOrtak.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ProgramAyarlari.h"
#include "modules/common/Ortak.h"
#include "modules/documents/RaporAcicilari.h"
#include "modules/service/TeknikServis.h"
#include "platform/ui/Editors.h"
#include "ui/framework/BelgeEkranYardimcilari.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaFrames.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QTime>
#include <QWidget>
#include <exception>

namespace TeknikServisEkranOrtak {

fb::Database* Db() {
    return Kitaplik::Oturum().FirmaVeritabani;
}

void Uyar(const QString& Metin, const QString& Baslik) {
    Kitaplik::Bildir(Metin, Baslik);
}

QString Saat() {
    return QTime::currentTime().toString(QStringLiteral("hh:mm"));
}

TFrameKontrol* FormKontrolu(QWidget* Form, const QString& Baslik, const QString& RaporAdi) {
    auto* k = new TFrameKontrol(Form);
    k->setObjectName(QStringLiteral("FrameKontrol1"));
    k->Baslik = Baslik;
    k->RaporAdi = RaporAdi;
    k->Komutlar = TFrameKomutlari{fkYeni, fkKayit, fkSil, fkYazdir};
    k->YazdirmaAyarlari.OtomatikYazdir = true;
    k->YazdirmaAyarlari.OtomatikGonder = true;
    // Setting Dur stops the print before it starts, so a refusal by YazdirmaKontrol ends the
    // command here.
    k->OnKomutYazdirBasladi = [k](QObject*, bool& Dur) {
        if (!BelgeEkranYardimcilari::YazdirmaKontrol(k)) Dur = true;
    };
    return k;
}

QFormLayout* GrupFormu(QWidget* Sahip, QLayout* Yer, const QString& Baslik) {
    auto* g = new QGroupBox(Baslik, Sahip);
    auto* f = new QFormLayout(g);
    Yer->addWidget(g);
    return f;
}

void EditorleriBosalt(QWidget* Form, const TcxCustomEdit* Haric) {
    // findChildren searches the whole tree below Form, so editors inside nested group boxes are
    // emptied too.
    for (TcxCustomEdit* e : Form->findChildren<TcxCustomEdit*>())
        if (e != Haric) e->SetEditValue(Variant::null());
}

QWidget* Yanyana(QWidget* Sol, QWidget* Sag) {
    // The box is made without a parent. Adding Sol and Sag moves them under it, so the caller must
    // place the box in a layout or on a parent for all three to be owned.
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(Sol);
    h->addWidget(Sag, 1);
    return w;
}

bool EvetMi(uint8_t Ayar) {
    if (!ProgramAyarlari::AyarKaynagi()) return false;
    Variant v;
    ProgramAyarlari::AyarDegeriOku(Ayar, v);
    // The comparison is exact: a missing value, "Hayır" or "evet" in small letters all give false.
    return !v.isNullOrEmpty() && v.toString() == u"Evet";
}

void KayitBilgisiYaz(TcxLabel* Etiket, int ID) {
    Etiket->SetCaption(ID > 0 ? QStringLiteral("Kayıt No: ") + QString::number(ID)
                              : QStringLiteral("Kayıt No: Yeni Kayıt"));
}

void CariAlaniBagla(KodGirisi::TvxKodEdit* Kod, TcxLabel* Unvan, TcxLabel* Adres, Kitaplik::TCariKaydi& Kayit,
                    std::function<void(const QString& Kod)> Okundu) {
    // Kayit is captured by reference, so the form's record must live as long as the field. It is
    // reset first, so that nothing of the previous account remains when the new code is empty or
    // not found.
    Kod->OnExit = [Unvan, Adres, &Kayit, Okundu = std::move(Okundu)](KodGirisi::TvxKodEdit* e) {
        Kayit = Kitaplik::TCariKaydi();
        if (e->EditText().trimmed().isEmpty()) {
            Unvan->SetCaption(QString());
            Adres->SetCaption(QString());
        } else {
            KodGirisi::CariKoduKontrolEt(e, Unvan, Kayit, Adres);
            Kitaplik::CariKaydiOku(e->EditText().trimmed(), 0, Kayit);
        }
        // Runs for an emptied field too, with an empty code, so the form can also drop what
        // depended on the old account.
        if (Okundu) Okundu(e->EditText().trimmed());
    };
    Kod->Properties()->OnButtonClick = [Kod, Unvan, Adres, &Kayit](TcxCustomEdit*, int) {
        KodGirisi::CariKoduListedenSec(Kod, Unvan, Kayit, Adres);
    };
}

void GrupAlaniBagla(KodGirisi::TvxKodEdit* Kod, TcxLabel* Ad, TGrupTuru Tur) {
    Kod->OnExit = [Ad, Tur](KodGirisi::TvxKodEdit* e) {
        KodGirisi::GrupKoduKontrolEt(e, Ad, Tur, Kitaplik::TGrupKaydi());
    };
    Kod->Properties()->OnButtonClick = [Kod, Ad, Tur](TcxCustomEdit*, int) {
        KodGirisi::GrupKoduListedenSec(Kod, Ad, Tur, Kitaplik::TGrupKaydi());
    };
}

bool GirisleriAl(QWidget* Form, KodGirisi::TvxKodEdit* CariKodu, TcxDateEdit* Tarih) {
    // Without this, text typed in the editor that still has the focus could be missed by the
    // checks below and by the save.
    for (TcxCustomEdit* e : Form->findChildren<TcxCustomEdit*>())
        e->PostEditValue();
    if (CariKodu->EditText().trimmed().isEmpty()) {
        Uyar(QStringLiteral("Cari hesap seçiniz."));
        FrameKontrolunuOdakla(CariKodu);
        return false;
    }
    if (Tarih->Date().isEmpty()) {
        Uyar(QStringLiteral("Tarih değerini doldurunuz."));
        FrameKontrolunuOdakla(Tarih);
        return false;
    }
    return true;
}

bool KumSaatiyleKaydet(const std::function<void()>& Kaydet) {
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Kaydediliyor..."), false);
    try {
        Kaydet();
    } catch (const std::exception& e) {
        // The hourglass is taken down before the warning, so the message does not wait for an
        // answer under it.
        Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
        Uyar(QString::fromUtf8(e.what()), QStringLiteral("KAYIT YAPILAMADI !"));
        return false;
    }
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
    return true;
}

bool KaydiSil(int ID) {
    if (ID < 0 || !Db()) return false;
    // Hayır is the preselected button, and an answer other than Evet leaves the record alone.
    if (Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(QStringLiteral("Ekrandaki Kayıt Silinecektir. Onaylıyormusunuz ?")),
            QStringLiteral("SİLME ONAYI"), Kitaplik::mrSoru, {Kitaplik::dgEvet, Kitaplik::dgHayir},
            Kitaplik::dgHayir, nullptr) != Kitaplik::dgEvet)
        return false;
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Siliniyor..."), false);
    TeknikServis::Sil(*Db(), ID);
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
    return true;
}

void RaporuDoldur(const QString& CariKodu, const QString& RaporAdi,
                  TeknikServisBaskiTasarimi::TServisFormu Form) {
    FrxPreview::PostaAlicilariTemizle();
    if (!CariKodu.isEmpty()) OrtakIslemler::RaporCariAc(CariKodu);
    FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor();
    if (!r) return;
    r->Degisken(QStringLiteral("RaporAdi"), Variant(RaporAdi));
    // Without the shared module the firm's data sets are not bound, but the title is already set
    // and the built-in design is still tried below.
    if (OrtakIslemler::TOrtak* o = OrtakIslemler::Ortak) {
        o->Raporlar.RaporFirmaAc();
        TeknikServisBaskiTasarimi::RaporVerileriniBagla(*r, o->Raporlar.Rapor.dataSets().list());
    }
    TeknikServisBaskiTasarimi::VarsayilanTasarim(*r, Form);
}

} // namespace TeknikServisEkranOrtak
