#include "app/Frame_FiramBilgileri.h"

#include "core/db/FirmaSorgulari.h"
#include "core/db/KitaplikFinans.h"
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikGizliDeger.h"
#include "core/lib/KitaplikMesajlari.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "modules/accounts/screens/Form_VergiDairesi.h"
#include "modules/accounts/screens/Form_ililce.h"
#include "platform/firebird/Database.h"
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/MurvaExpress.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct TAlan {
    const char* Grup;
    const char* Sutun;
    const char16_t* Baslik;
    int Uzunluk;
};

// The text columns of FIRMA the screen writes, with their captions and limits.
const TAlan kAlanlar[] = {
    {"GENEL", "KODU", u"Kodu :", 0},
    {"GENEL", "UNVANI", u"Firma Unvanı ", 0},
    {"GENEL", "ADRES1", u"Adres", 50},
    {"GENEL", "ADRES2", u"", 50},
    {"GENEL", "ADRES_ILILCE", u"İl - İlçe", 30},
    {"GENEL", "VERGI_DAIRESI", u"Vergi Dairesi", 50},
    {"GENEL", "VERGI_NO", u"T.C./Vergi No. ", 11},
    {"GENEL", "TIC_SIC_NO", u"Tic. Sicil No. ", 20},
    {"GENEL", "MERSIS_NO", u"Mersis No. ", 20},
    {"İLETİŞİM", "TELEFON", u"Telefon :", 17},
    {"İLETİŞİM", "FAKS", u"Faks :", 17},
    {"İLETİŞİM", "EMAIL", u"E-Posta :", 35},
    {"İLETİŞİM", "WEB", u"Web", 35},
    {"ŞUBE BİLGİLERİ", "SUBE1_ADRES", u"Şube 1 Adres", 250},
    {"ŞUBE BİLGİLERİ", "SUBE1_ILETISIM", u"Şube 1 İletişim ", 100},
    {"ŞUBE BİLGİLERİ", "SUBE2_ADRES", u"Şube 2 Adres", 250},
    {"ŞUBE BİLGİLERİ", "SUBE2_ILETISIM", u"Şube 2 İletişim", 100},
    {"TOPLU MESAJ AYARLARI (SMS)", "SMS_GONDERICI", u"Gönderici Adı :", 11},
    {"TOPLU MESAJ AYARLARI (SMS)", "SMS_KULLANICI", u"Kullanıcı Adı :", 25},
    {"TOPLU MESAJ AYARLARI (SMS)", "SMS_SIFRE", u"Şifresi :", 25},
};

} // namespace

TYonetim_Firma_Bilgileri* TYonetim_Firma_Bilgileri::Ornek() {
    static QPointer<TYonetim_Firma_Bilgileri> ornek;
    if (!ornek) ornek = new TYonetim_Firma_Bilgileri;
    return ornek;
}

TYonetim_Firma_Bilgileri::TYonetim_Firma_Bilgileri() {
    setObjectName(QStringLiteral("Yonetim_Firma_Bilgileri"));
    ProgramKlasoru = Kitaplik::CalismaDegerleri().ProgramKlasoru;
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = QStringLiteral("FİRMA BİLGİLERİ");
    FrameKontrol1->Komutlar = {fkKayit};
    FrameKontrol1->OnKomutKayit = [this](QObject*) { Kaydet(); };
    FrameKontrol1->Bildirimler().OnShow = [this](QObject*) {
        if (QLineEdit* a = Metin(QStringLiteral("ADRES1"))) a->setFocus();
    };

    auto* lay = new QHBoxLayout(this);
    auto* sol = new QVBoxLayout;
    auto* sag = new QVBoxLayout;
    lay->addLayout(sol, 2);
    lay->addLayout(sag, 1);
    QHash<QString, QFormLayout*> gruplar;
    auto grup = [&](const char* Ad, QVBoxLayout* Yer) {
        QFormLayout*& f = gruplar[QString::fromUtf8(Ad)];
        if (!f) {
            auto* g = new QGroupBox(QString::fromUtf8(Ad), this);
            f = new QFormLayout(g);
            Yer->addWidget(g);
        }
        return f;
    };
    for (const TAlan& a : kAlanlar) {
        const QString sutun = QLatin1String(a.Sutun);
        auto* l = new QLineEdit(this);
        l->setObjectName(sutun);
        if (a.Uzunluk > 0) l->setMaxLength(a.Uzunluk);
        QWidget* e = l;
        if (sutun == u"KODU" || sutun == u"UNVANI") l->setEnabled(false);
        if (sutun == u"SMS_SIFRE") {
            l->setEchoMode(QLineEdit::Password);
            connect(l, &QLineEdit::textEdited, this, [this] { fSifreDegisti = true; });
        }
        if (sutun == u"VERGI_DAIRESI" || sutun == u"ADRES_ILILCE") {
            auto* kap = new QWidget(this);
            auto* h = new QHBoxLayout(kap);
            h->setContentsMargins(0, 0, 0, 0);
            auto* b = new QToolButton(kap);
            b->setText(QStringLiteral("…"));
            l->setParent(kap);
            h->addWidget(l);
            h->addWidget(b);
            e = kap;
            const bool vd = sutun == u"VERGI_DAIRESI";
            connect(b, &QToolButton::clicked, this, [this, l, vd] {
                QString t = l->text();
                if (vd ? VergiDairesiSec(t) : IlIlceSec(t)) l->setText(t);
                l->setFocus();
            });
            connect(l, &QLineEdit::editingFinished, this,
                    [this, vd] { vd ? VergiDairesiCikis() : IlIlceCikis(); });
        }
        fAlanlar.insert(sutun, l);
        QFormLayout* f = grup(a.Grup, QString::fromUtf8(a.Grup) == u"GENEL" ? sol : sag);
        f->addRow(QString::fromUtf16(a.Baslik), e);
        if (sutun == u"MERSIS_NO") {
            fSermaye = new QDoubleSpinBox(this);
            fSermaye->setObjectName(QStringLiteral("SERMAYE"));
            fSermaye->setRange(-1e15, 1e15);
            fSermaye->setDecimals(2);
            fSermaye->setGroupSeparatorShown(true);
            f->addRow(QStringLiteral("Sermaye"), fSermaye);
            fAlanlar.insert(QStringLiteral("SERMAYE"), fSermaye);
        }
        if (sutun == u"SMS_GONDERICI") {
            fSmsFirmasi = new QComboBox(this);
            fSmsFirmasi->setObjectName(QStringLiteral("SMS_FIRMASI"));
            fSmsFirmasi->addItem(QStringLiteral("NetGSM (www.netgsm.com.tr)"));
            f->insertRow(0, QStringLiteral("SMS Firması :"), fSmsFirmasi);
            fAlanlar.insert(QStringLiteral("SMS_FIRMASI"), fSmsFirmasi);
        }
    }
    auto* logoGrup = new QGroupBox(QStringLiteral("LOGO"), this);
    auto* lg = new QVBoxLayout(logoGrup);
    fLogo = new QLabel(logoGrup);
    fLogo->setObjectName(QStringLiteral("Firma Logosu"));
    fLogo->setMinimumSize(200, 120);
    fLogo->setFrameShape(QFrame::Box);
    fLogo->setAlignment(Qt::AlignCenter);
    fLogo->setToolTip(
        QStringLiteral("Logo eklemek veya silmek için çerçeve üzerinde fare ile sağ tuşa tıklayınız. "
                       "çıkan menüden ilgili işlemi seçiniz. "));
    fLogo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(fLogo, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu m(this);
        m.addAction(QStringLiteral("Yükle"), this, [this] {
            const QString d =
                QFileDialog::getOpenFileName(this, QStringLiteral("Firma Logosu"), QString(),
                                             QStringLiteral("Jpeg Resim Dosyaları (*.jpg *.jpeg)"));
            if (d.isEmpty()) return;
            QImage r(d);
            if (r.isNull()) return;
            Logo = r;
            fLogo->setPixmap(QPixmap::fromImage(Logo).scaled(fLogo->size(), Qt::KeepAspectRatio));
        });
        m.addAction(QStringLiteral("Sil"), this, [this] {
            Logo = QImage();
            fLogo->clear();
        });
        m.exec(fLogo->mapToGlobal(p));
    });
    lg->addWidget(fLogo);
    sag->addWidget(logoGrup);
    sol->addStretch();
    sag->addStretch();

    VergiDairesiSec = [](QString& Metin) {
        TGenel_VergiDairesi_Sanal* l = Genel_VergiDairesi_SanalOrnegi();
        if (!l->Execute(Metin)) return false;
        Metin = l->VergiDairesiAdi;
        return true;
    };
    IlIlceSec = [](QString& Metin) {
        TGenel_ililce_Sanal* l = Genel_ililce_SanalOrnegi();
        if (!l->Execute(Metin)) return false;
        Metin = l->ililceaktar;
        return true;
    };
}

QLineEdit* TYonetim_Firma_Bilgileri::Metin(const QString& Sutun) const {
    return qobject_cast<QLineEdit*>(fAlanlar.value(Sutun));
}

QString TYonetim_Firma_Bilgileri::LogoDosyasi() const {
    // The firm code is the open firm-year's; it names a file inside the pictures folder only.
    QString kod = Kitaplik::Oturum().FirmaYili.FirmaKodu;
    kod.replace(u'/', u'_').replace(u'\\', u'_');
    return ProgramKlasoru + QStringLiteral("Resimler/") + kod + QStringLiteral(".JPG");
}

void TYonetim_Firma_Bilgileri::Yukle() {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    for (QWidget* w : std::as_const(fAlanlar))
        if (auto* l = qobject_cast<QLineEdit*>(w)) l->clear();
    fSermaye->setValue(0);
    fSmsFirmasi->setCurrentIndex(0);
    fSifreDegisti = false;
    if (db) {
        if (const std::optional<FirmaSorgulari::TFirmaKarti> k = FirmaSorgulari::FirmaKartiOku(*db)) {
            for (const TAlan& a : kAlanlar)
                if (QLineEdit* l = Metin(QLatin1String(a.Sutun))) {
                    const QString v = k->Metinler.value(QLatin1String(a.Sutun)).trimmed();
                    if (QLatin1String(a.Sutun) == QLatin1String("SMS_SIFRE"))
                        l->setPlaceholderText(v.isEmpty() ? QString() : QStringLiteral("••••••••"));
                    else
                        l->setText(v);
                }
            if (k->Sermaye) fSermaye->setValue(k->Sermaye->toDouble());
            if (k->SmsFirmasi)
                fSmsFirmasi->setCurrentIndex(qBound(0, *k->SmsFirmasi, fSmsFirmasi->count() - 1));
        }
    }
    // Code and title are always those of the firm-year chosen at the log-in.
    Metin(QStringLiteral("KODU"))->setText(Kitaplik::Oturum().FirmaYili.FirmaKodu);
    Metin(QStringLiteral("UNVANI"))->setText(Kitaplik::Oturum().FirmaYili.FirmaAdi);
    Logo = QImage();
    fLogo->clear();
    if (QFile::exists(LogoDosyasi())) {
        QImage r(LogoDosyasi());
        if (!r.isNull()) {
            Logo = r;
            fLogo->setPixmap(QPixmap::fromImage(Logo).scaled(200, 120, Qt::KeepAspectRatio));
        }
    }
}

void TYonetim_Firma_Bilgileri::Ac() {
    Yukle();
    if (EkranAc) EkranAc(this);
}

bool TYonetim_Firma_Bilgileri::Var(const char* Tablo, const char* Sutun, const QString& Deger) const {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    if (!db) return false;
    return FirmaSorgulari::DegerVar(*db, Tablo, Sutun, Deger);
}

void TYonetim_Firma_Bilgileri::VergiDairesiCikis() {
    QLineEdit* l = Metin(QStringLiteral("VERGI_DAIRESI"));
    const QString t = l->text();
    if (t.trimmed().isEmpty() || Var("VERGI_DAIRELERI", "VD_ADI", t)) return;
    l->setFocus();
    QString s = t;
    if (VergiDairesiSec && VergiDairesiSec(s)) l->setText(s);
}

void TYonetim_Firma_Bilgileri::IlIlceCikis() {
    QLineEdit* l = Metin(QStringLiteral("ADRES_ILILCE"));
    const QString t = l->text();
    if (t.trimmed().isEmpty() || Var("ILILCE", "ILILCE", t)) return;
    l->setFocus();
    QString s = t;
    if (IlIlceSec && IlIlceSec(s)) l->setText(s);
}

bool TYonetim_Firma_Bilgileri::Kaydet() {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    if (!db) return false;
    bool tamam = true;
    if (Metin(QStringLiteral("KODU"))->text().trimmed().isEmpty())
        Kitaplik::EksikBilgiUyarisi(QStringLiteral("Kodu"), Metin(QStringLiteral("KODU")), tamam);
    if (tamam && Metin(QStringLiteral("UNVANI"))->text().trimmed().isEmpty())
        Kitaplik::EksikBilgiUyarisi(QStringLiteral("Unvanı"), Metin(QStringLiteral("UNVANI")), tamam);
    if (!tamam) return false;
    MurvaExpress::KumSaatiAc(QStringLiteral("Kayıt Ediliyor...."));
    struct TKapat {
        ~TKapat() { MurvaExpress::KumSaatiKapat(); }
    } kapat;
    QStringList sutunlar;
    QList<Variant> degerler;
    for (const TAlan& a : kAlanlar) {
        const QString s = QLatin1String(a.Sutun);
        QString v = Metin(s)->text();
        if (s == u"SMS_SIFRE") {
            // The SMS password only when typed, in the secret store's protected form.
            if (!fSifreDegisti) continue;
            bool d = false;
            v = Kitaplik::GizliDegerKoru(v, d);
        } else if (a.Uzunluk > 0) {
            v = v.left(a.Uzunluk);
        }
        sutunlar << s;
        degerler << Variant(v);
    }
    sutunlar << QStringLiteral("SERMAYE") << QStringLiteral("SMS_FIRMASI");
    degerler << Variant(Currency::fromDouble(fSermaye->value())) << Variant(fSmsFirmasi->currentIndex());
    FirmaSorgulari::FirmaKartiYaz(*db, sutunlar, degerler);
    fSifreDegisti = false;
    // The logo file: the old one goes, the current picture is written; file errors are ignored.
    QDir().mkpath(ProgramKlasoru + QStringLiteral("Resimler"));
    QFile::remove(LogoDosyasi());
    if (!Logo.isNull()) Logo.save(LogoDosyasi(), "JPG");
    Yukle();
    if (FirmaBilgileriYenilendi) FirmaBilgileriYenilendi();
    Kitaplik::IslemMesajiGoster(imtKayitTamam, QString(), true);
    return true;
}
