#include "modules/imports/screens/Frame_BankaAktar.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/schema/SayacServisi.h"
#include "import/DosyadanAktarim.h"
#include "import/XlsxOkuyucu.h"
#include "modules/common/DovizKurlari.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/imports/screens/Form_AktarimEslestirme.h"
#include "platform/firebird/Database.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpressIslem.h"
#include "ui/framework/VxDateEdit.h"
#include "ui/framework/YetkiKontrol.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

using namespace BankaEkstresi;

namespace {

const QString kEkranAdi = QStringLiteral("TBanka_ExcelAktar");

fb::Database& Veritabani() {
    return *Kitaplik::Oturum().FirmaVeritabani;
}

void Uyar(const QString& Metin) {
    Kitaplik::Bildir(Metin, QStringLiteral("DİKKAT !"));
}

QString SutunHarfi(int Sutun) {
    QString s;
    for (int n = Sutun; n > 0; n = (n - 1) / 26)
        s.prepend(QChar(u'A' + (n - 1) % 26));
    return s;
}

QAction* Komut(QWidget* Ekran, const char* Ad, const QString& Baslik, const QString& Kisayol,
               std::function<void()> Gerceklestir) {
    auto* islem = new MurvaExpress::TOzelIslem(Ekran);
    islem->setObjectName(QString::fromLatin1(Ad).replace(QLatin1String("act"), QLatin1String("Islem")));
    islem->SetForm(Ekran);
    auto* a = new QAction(Baslik, Ekran);
    a->setObjectName(QString::fromLatin1(Ad));
    a->setProperty("Category", QStringLiteral("Diğer İşlemler"));
    if (!Kisayol.isEmpty()) a->setShortcut(QKeySequence(Kisayol));
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    Ekran->addAction(a);
    islem->SetAksiyon(a);
    islem->OnGerceklestir = std::move(Gerceklestir);
    QObject::connect(a, &QAction::triggered, islem, [islem] { islem->Baslat(); });
    return a;
}

const QStringList kSutunlar = {"TARIH",           "HESAP_KODU", "HESAP_ADI",    "ISLEM_TIPI",
                               "ACIKLAMA",        "BORC",       "ALACAK",       "DEKONT_NO",
                               "GERCEK_ACIKLAMA", "KUR",        "DOVIZ_DEGERI", "BENZER_KAYIT"};

} // namespace

TBanka_ExcelAktar::TBanka_ExcelAktar() {
    setObjectName(QStringLiteral("Banka_ExcelAktar"));
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = EkranBasligi;
    FrameKontrol1->Komutlar = {fkYeni};
    FrameKontrol1->OnKomutYeniBasladi = [](QObject*, bool& Dur) {
        Dur = !Kitaplik::Sor(QStringLiteral("Ekran yeni aktarım için yenilenecektir. Onaylıyor musunuz?"),
                             QStringLiteral("YENİ"), Kitaplik::mrSoru, Kitaplik::dgEvet);
    };
    FrameKontrol1->OnKomutYeni = [this](QObject*) { EkraniSifirla(); };

    auto* lay = new QVBoxLayout(this);
    aBaslik = new QLabel(this);
    aBaslik->setObjectName(QStringLiteral("aBaslik"));
    QFont f = aBaslik->font();
    f.setBold(true);
    aBaslik->setFont(f);
    lay->addWidget(aBaslik);
    Sayfalar = new QStackedWidget(this);
    lay->addWidget(Sayfalar, 1);

    // ---- 1: the file and its columns
    auto* s1 = new QWidget(Sayfalar);
    auto* l1 = new QVBoxLayout(s1);
    auto* sutunlar = new QGroupBox(QStringLiteral("Sütunlar"), s1);
    auto* g = new QGridLayout(sutunlar);
    const auto kutu = [&](const char* Ad, int Uzunluk) {
        auto* e = new QLineEdit(sutunlar);
        e->setObjectName(QString::fromLatin1(Ad));
        if (Uzunluk) e->setMaxLength(Uzunluk);
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z]*")), e));
        connect(e, &QLineEdit::textEdited, e, [e](const QString& t) { e->setText(t.toUpper()); });
        e->setMaximumWidth(60);
        return e;
    };
    aTarihSutunu = kutu("aTarihSutunu", 2);
    aAciklamaSutunu = kutu("aAciklamaSutunu", 2);
    aEkAciklama1Sutunu = kutu("aEkAciklama1Sutunu", 2);
    aEkAciklama2Sutunu = kutu("aEkAciklama2Sutunu", 0);
    aEkAciklama3Sutunu = kutu("aEkAciklama3Sutunu", 2);
    aBorcAlacakSutunu = kutu("aBorcAlacakSutunu", 2);
    aBorcSutunu = kutu("aBorcSutunu", 2);
    aAlacakSutunu = kutu("aAlacakSutunu", 2);
    aDekontSutunu = kutu("aDekontSutunu", 2);
    // A target's button takes the column focused in the view.
    const auto hedef = [&](const QString& Baslik, QLineEdit* Kutu, int Satir, int Sutun) {
        auto* b = new QPushButton(Baslik, sutunlar);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, Kutu] {
            if (dxExcel->currentColumn() >= 0) Kutu->setText(SutunHarfi(dxExcel->currentColumn() + 1));
        });
        g->addWidget(b, Satir, Sutun);
        g->addWidget(Kutu, Satir, Sutun + 1);
    };
    hedef(QStringLiteral("Tarih"), aTarihSutunu, 0, 0);
    hedef(QStringLiteral("Açıklama"), aAciklamaSutunu, 0, 2);
    g->addWidget(aEkAciklama1Sutunu, 0, 4);
    g->addWidget(aEkAciklama2Sutunu, 0, 5);
    g->addWidget(aEkAciklama3Sutunu, 0, 6);
    hedef(QStringLiteral("Tutar (B/A)"), aBorcAlacakSutunu, 1, 0);
    hedef(QStringLiteral("Borç"), aBorcSutunu, 1, 2);
    hedef(QStringLiteral("Alacak"), aAlacakSutunu, 1, 4);
    hedef(QStringLiteral("Dekont No."), aDekontSutunu, 1, 6);
    aOndalikAyraci = new QComboBox(sutunlar);
    aOndalikAyraci->setObjectName(QStringLiteral("aOndalikAyraci"));
    aOndalikAyraci->addItems({QStringLiteral(","), QStringLiteral("."), QStringLiteral(" ")});
    g->addWidget(new QLabel(QStringLiteral("Ondalık Ayracı"), sutunlar), 2, 0);
    g->addWidget(aOndalikAyraci, 2, 1);
    l1->addWidget(sutunlar);
    dxExcel = new QTableWidget(s1);
    dxExcel->setObjectName(QStringLiteral("dxExcel"));
    dxExcel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l1->addWidget(dxExcel, 1);
    Sayfalar->addWidget(s1);

    // ---- 2: the bank account, the range, the currency
    auto* s2 = new QWidget(Sayfalar);
    auto* l2 = new QGridLayout(s2);
    aBankaKod = new KodGirisi::TvxKodEdit(s2);
    aBankaKod->setObjectName(QStringLiteral("aBankaKod"));
    aBankaAdi = new TcxLabel(s2);
    aBankaKod->OnExit = [this](KodGirisi::TvxKodEdit*) {
        KodGirisi::BankaKoduKontrolEt(aBankaKod, aBankaAdi, fBanka);
        Kitaplik::BankaKaydiOku(aBankaKod->EditText().trimmed(), 0, fBanka);
        fHesapKodlari = HesapKodlari(Veritabani(), fBanka.Kodu);
    };
    aBankaKod->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::BankaKoduListedenSec(aBankaKod, aBankaAdi, fBanka);
        Kitaplik::BankaKaydiOku(aBankaKod->EditText().trimmed(), 0, fBanka);
        fHesapKodlari = HesapKodlari(Veritabani(), fBanka.Kodu);
    };
    aTarih1 = new MurvaExpress::TvxDateEdit(s2);
    aTarih2 = new MurvaExpress::TvxDateEdit(s2);
    aDovizCinsi = new QComboBox(s2);
    for (int i = 0; i < DovizCinsiAdedi; ++i)
        aDovizCinsi->addItem(DovizKoduMetni(i));
    aDovizKuru = new QComboBox(s2);
    aDovizKuru->addItems({QStringLiteral("Döviz Alış"), QStringLiteral("Döviz Satış"),
                          QStringLiteral("Efektif Alış"), QStringLiteral("Efektif Satış"),
                          QStringLiteral("Özel 1 Alış"), QStringLiteral("Özel 1 Satış"),
                          QStringLiteral("Özel 2 Alış"), QStringLiteral("Özel 2 Satış"),
                          QStringLiteral("Özel 3 Alış"), QStringLiteral("Özel 3 Satış")});
    l2->addWidget(new QLabel(QStringLiteral("Banka Hesabı"), s2), 0, 0);
    l2->addWidget(aBankaKod, 0, 1);
    l2->addWidget(aBankaAdi, 0, 2);
    l2->addWidget(new QLabel(QStringLiteral("Tarih Aralığı"), s2), 1, 0);
    l2->addWidget(aTarih1, 1, 1);
    l2->addWidget(aTarih2, 1, 2);
    l2->addWidget(new QLabel(QStringLiteral("Döviz Cinsi"), s2), 2, 0);
    l2->addWidget(aDovizCinsi, 2, 1);
    l2->addWidget(aDovizKuru, 2, 2);
    l2->setRowStretch(3, 1);
    l2->setColumnStretch(3, 1);
    // A change of the choices reads the file again on the next step.
    connect(aDovizCinsi, &QComboBox::currentIndexChanged, this, [this](int i) {
        aDovizKuru->setVisible(i > 0);
        fSatirlar.clear();
    });
    connect(aDovizKuru, &QComboBox::currentIndexChanged, this, [this] { fSatirlar.clear(); });
    for (auto* t : {aTarih1, aTarih2})
        connect(t, &TcxCustomEdit::editValueChanged, this, [this] { fSatirlar.clear(); });
    Sayfalar->addWidget(s2);

    // ---- 3: the lines
    auto* s3 = new QWidget(Sayfalar);
    auto* l3 = new QVBoxLayout(s3);
    grListe = new TcxGridTableView(s3);
    grListe->setObjectName(QStringLiteral("grListe"));
    grListe->SetShowGroupByBox(false);
    const QStringList basliklar = {"TARİH",        "HESAP KODU",  "HESAP ADI", "İşlem Tipi",       "AÇIKLAMA",
                                   "Giren",        "Çıkan",       "Dekont No", "Satır Açıklaması", "KUR",
                                   "Döviz Değeri", "Benzer Kayıt"};
    for (int i = 0; i < kSutunlar.size(); ++i) {
        TcxGridColumn* c = grListe->CreateColumn(kSutunlar[i]);
        c->SetCaption(basliklar[i]);
        c->SetReadOnly(kSutunlar[i] != QLatin1String("HESAP_KODU") && kSutunlar[i] != QLatin1String("KUR"));
    }
    grListe->ColumnByName(QStringLiteral("TARIH"))->SetValueType(QStringLiteral("Date"));
    grListe->ColumnByName(QStringLiteral("TARIH"))->SetDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    for (const char* a : {"BORC", "ALACAK", "DOVIZ_DEGERI"}) {
        grListe->ColumnByName(QString::fromLatin1(a))->SetValueType(QStringLiteral("Currency"));
        grListe->ColumnByName(QString::fromLatin1(a))->SetDisplayFormat(QStringLiteral(",0.00;-,0.00;''"));
    }
    grListe->ColumnByName(QStringLiteral("KUR"))->SetValueType(QStringLiteral("Float"));
    grListe->ColumnByName(QStringLiteral("GERCEK_ACIKLAMA"))->SetVisible(false);
    grListe->ColumnByName(QStringLiteral("ISLEM_TIPI"))->OnGetDisplayText = [](TcxGridColumn*, int,
                                                                               QString& t) {
        bool ok = false;
        const int n = t.toInt(&ok);
        if (ok) t = n == ikBos ? QString() : IslemKoduMetni(TIslemKodlari(n));
    };
    grListe->SetEditing(true);
    grListe->OnEditValueChanged = [this](TcxGridTableView*, TcxGridColumn* c) {
        HucreDegisti(grListe->FocusedRecordIndex(), c);
    };
    l3->addWidget(grListe, 1);
    Sayfalar->addWidget(s3);

    // ---- commands and the wizard's buttons
    act_DosyaYukle =
        Komut(this, "act_DosyaYukle", QStringLiteral("Dosya Yükle"), QStringLiteral("F2"), [this] {
            const QString d =
                QFileDialog::getOpenFileName(this, QStringLiteral("Kaynak Dosya Seçin"), SecilenDosyaYolu,
                                             QStringLiteral("Excel Dosyalar (*.xlsx *.xls)"));
            if (!d.isEmpty()) DosyayiYukle(d);
        });
    act_BUL_Tumu = Komut(this, "act_BUL_Tumu", QStringLiteral("Tekrar Eşleştir"), QStringLiteral("F3"),
                         [this] { Eslestir(); });
    act_EslestirmeTanimlari =
        Komut(this, "act_EslestirmeTanimlari", QStringLiteral("&Eşleştirme Tanımları"), QStringLiteral("F4"),
              [this] { AktarimEslestirmeOrnegi()->Execute(fHesapKodlari); });
    act_TanimlaraEkle =
        Komut(this, "act_TanimlaraEkle", QStringLiteral("Tanımlara Ekle"), QStringLiteral("F6"), [this] {
            const int r = grListe->FocusedRecordIndex();
            if (r < 0 || size_t(r) >= fSatirlar.size()) return;
            bool tamam = false;
            const QString m = QInputDialog::getText(this, QStringLiteral("Tanımlara Ekle"),
                                                    QStringLiteral("Açıklamanın eşleştirilecek bölümü:"),
                                                    QLineEdit::Normal, fSatirlar[size_t(r)].Aciklama, &tamam);
            if (tamam) TanimlaraEkle(m);
        });
    act_TanimlaraEkle->setToolTip(
        QStringLiteral("Açıklama bölümünde fare ile seçim yapınız. Karşısındaki hesap koduna "
                       "göre tanımlara otomatik eklenecektir."));
    act_MuavinDefter =
        Komut(this, "act_MuavinDefter", QStringLiteral("Muavin Defter"), QStringLiteral("F7"), [this] {
            const auto h = BankaHareketleri(Veritabani(), fBanka.Kodu, aTarih1->Date(), aTarih2->Date());
            QStringList satirlar;
            for (const auto& m : h)
                satirlar << QStringLiteral("%1  %2  %3  %4 / %5")
                                .arg(m.Tarih.toQDate().toString(QStringLiteral("dd.MM.yyyy")), m.BelgeNo,
                                     m.Aciklama, QLocale().toString(m.Borc.toDouble(), 'f', 2),
                                     QLocale().toString(m.Alacak.toDouble(), 'f', 2));
            Kitaplik::EkranArayuzu().MesajPenceresi(
                Variant(QStringLiteral("HESAP HAREKETLERİ: %1 %2 (%3 Adet)")
                            .arg(fBanka.Kodu, fBanka.Adi)
                            .arg(h.size())),
                QStringLiteral("HESAP HAREKETLERİ"), Kitaplik::mrTamam1, {Kitaplik::dgTamam},
                Kitaplik::dgTamam, &satirlar);
        });
    act_BenzerleriCikart = Komut(this, "act_BenzerleriCikart", QStringLiteral("Benzer Kayıtları Çıkart"),
                                 QStringLiteral("F8"), [this] { BenzerleriCikart(); });
    actHesapKodlariniGuncelle =
        Komut(this, "actHesapKodlariniGuncelle", QStringLiteral("Hesap Kodlarını Güncelle"), {},
              [this] { fHesapKodlari = HesapKodlari(Veritabani(), fBanka.Kodu); });
    QAction* hesapSec =
        Komut(this, "actHesapSec", QStringLiteral("Hesap Seç"), QStringLiteral("F9"), [this] { HesapSec(); });

    auto* alt = new QHBoxLayout;
    const auto dugme = [&](const QString& Baslik, QAction* Eylem) {
        auto* b = new QPushButton(Baslik, this);
        b->setAutoDefault(false);
        if (Eylem) connect(b, &QPushButton::clicked, Eylem, &QAction::trigger);
        alt->addWidget(b);
        return b;
    };
    for (QAction* a : {act_DosyaYukle, act_BUL_Tumu, act_EslestirmeTanimlari, act_TanimlaraEkle, hesapSec,
                       act_MuavinDefter, act_BenzerleriCikart}) {
        QPushButton* b = dugme(a->text(), a);
        b->setObjectName(QStringLiteral("btn") + a->objectName());
        connect(a, &QAction::changed, b, [a, b] { b->setVisible(a->isVisible()); });
    }
    btnBosKayitlar = nullptr;
    alt->addStretch(1);
    btnGeri = dugme(QStringLiteral("&Geri"), nullptr);
    btnIleri = dugme(QStringLiteral("&İleri"), nullptr);
    btnAktar = dugme(QStringLiteral("&Aktar"), nullptr);
    connect(btnGeri, &QPushButton::clicked, this, [this] { Geri(); });
    connect(btnIleri, &QPushButton::clicked, this, [this] { Ileri(); });
    connect(btnAktar, &QPushButton::clicked, this, [this] { Aktar(); });
    lay->addLayout(alt);
    EkraniSifirla();
}

BankaEkstresi::TSutunEslemesi TBanka_ExcelAktar::Esleme() const {
    TSutunEslemesi e;
    e.Tarih = aTarihSutunu->text();
    e.Aciklama = aAciklamaSutunu->text();
    e.EkAciklama1 = aEkAciklama1Sutunu->text();
    e.EkAciklama2 = aEkAciklama2Sutunu->text();
    e.EkAciklama3 = aEkAciklama3Sutunu->text();
    e.BorcAlacak = aBorcAlacakSutunu->text();
    e.Borc = aBorcSutunu->text();
    e.Alacak = aAlacakSutunu->text();
    e.DekontNo = aDekontSutunu->text();
    e.OndalikAyraci = aOndalikAyraci->currentText().isEmpty() ? QChar() : aOndalikAyraci->currentText().at(0);
    return e;
}

void TBanka_ExcelAktar::EkraniSifirla() {
    fSatirlar.clear();
    grListe->SetRecordCount(0);
    dxExcel->clear();
    dxExcel->setRowCount(0);
    dxExcel->setColumnCount(0);
    SecilenDosyaYolu.clear();
    aBankaKod->SetEditValue(Variant());
    aBankaAdi->SetCaption(QString());
    fBanka = Kitaplik::TBankaKaydi();
    aOndalikAyraci->setCurrentIndex(0);
    for (QLineEdit* e : {aTarihSutunu, aAciklamaSutunu, aEkAciklama1Sutunu, aEkAciklama2Sutunu,
                         aEkAciklama3Sutunu, aBorcAlacakSutunu, aBorcSutunu, aAlacakSutunu, aDekontSutunu})
        e->clear();
    aDovizCinsi->setCurrentIndex(0);
    aDovizKuru->setCurrentIndex(0);
    aDovizKuru->setVisible(false);
    const int yil = Kitaplik::Oturum().FirmaYili.CalismaYili > 0 ? Kitaplik::Oturum().FirmaYili.CalismaYili
                                                                 : QDate::currentDate().year();
    aTarih1->SetDate(TDateTime::fromQDate(QDate(yil, 1, 1)));
    aTarih2->SetDate(TDateTime::fromQDate(QDate(yil, 12, 31)));
    fSatirlar.clear();
    SayfaGoster(0);
}

bool TBanka_ExcelAktar::DosyayiYukle(const QString& DosyaAdi) {
    try {
        if (DosyadanAktarim::EskiExcelDosyasi(DosyaAdi))
            throw AktarimOrtak::EAktarimHatasi(
                QStringLiteral(
                    "%1 eski Excel biçiminde (.xls) kaydedilmiş; bu biçim okunamıyor. Dosyayı Excel Çalışma "
                    "Kitabı (.xlsx) olarak kaydedip yeniden seçiniz.")
                    .arg(QFileInfo(DosyaAdi).fileName()));
        const XlsxOkuyucu::TCalismaSayfasi s = XlsxOkuyucu::IlkSayfayiOku(DosyaAdi);
        dxExcel->clear();
        dxExcel->setRowCount(s.SatirSayisi());
        dxExcel->setColumnCount(s.SutunSayisi());
        QStringList harfler;
        for (int c = 1; c <= s.SutunSayisi(); ++c)
            harfler << SutunHarfi(c);
        dxExcel->setHorizontalHeaderLabels(harfler);
        for (int r = 1; r <= s.SatirSayisi(); ++r)
            for (int c = 1; c <= s.SutunSayisi(); ++c) {
                const Variant v = s.Hucre(r, c);
                if (!v.isNullOrEmpty())
                    dxExcel->setItem(r - 1, c - 1,
                                     new QTableWidgetItem(v.isDate() ? v.toDateTime().toQDate().toString(
                                                                           QStringLiteral("dd.MM.yyyy"))
                                                                     : AktarimOrtak::Metin({v}, 0)));
            }
    } catch (const std::exception& e) {
        Kitaplik::Bildir(QString::fromUtf8(e.what()), QStringLiteral("HATA"), Kitaplik::mrProblem);
        return false;
    }
    SecilenDosyaYolu = DosyaAdi;
    fSatirlar.clear();
    grListe->SetRecordCount(0);
    return true;
}

void TBanka_ExcelAktar::SayfaGoster(int Sayfa) {
    Sayfalar->setCurrentIndex(Sayfa);
    static const char16_t* const basliklar[] = {u"AKTARILACAK DOSYA", u"SEÇENEKLER", u"AKTARIM İÇERİĞİ"};
    aBaslik->setText(Sayfa == 2 ? QStringLiteral("BANKA HESABI: %1 %2").arg(fBanka.Kodu, fBanka.Adi)
                                : QString::fromUtf16(basliklar[Sayfa]));
    btnGeri->setEnabled(Sayfa > 0);
    btnIleri->setVisible(Sayfa < 2);
    btnAktar->setVisible(Sayfa == 2);
    btnAktar->setEnabled(!fSatirlar.empty());
    act_DosyaYukle->setVisible(Sayfa == 0);
    for (QAction* a : {act_BUL_Tumu, act_EslestirmeTanimlari, act_TanimlaraEkle, actHesapKodlariniGuncelle})
        a->setVisible(Sayfa == 2);
    act_MuavinDefter->setVisible(Sayfa > 0);
    act_BenzerleriCikart->setVisible(
        Sayfa == 2 &&
        std::any_of(fSatirlar.begin(), fSatirlar.end(), [](const TEkstreSatiri& s) { return s.Benzer; }));
}

bool TBanka_ExcelAktar::Ileri() {
    const int sayfa = Sayfalar->currentIndex();
    if (sayfa == 0) {
        if (dxExcel->rowCount() == 0) {
            Uyar(QStringLiteral("Öncelikle dosya yükle işlem düğmesi ile aktarılacak dosyayı seçiniz."));
            return false;
        }
        const QString eksik = EslemeEksigi(Esleme());
        if (!eksik.isEmpty()) {
            Uyar(eksik);
            (eksik.startsWith(u'T') && eksik.startsWith(QStringLiteral("Tarih")) ? aTarihSutunu
             : eksik.startsWith(QStringLiteral("Açıklama"))                      ? aAciklamaSutunu
                                                                                 : aBorcAlacakSutunu)
                ->setFocus();
            return false;
        }
        SayfaGoster(1);
        return true;
    }
    if (sayfa == 1) {
        if (aBankaKod->EditText().trimmed().isEmpty()) {
            Uyar(QStringLiteral("Banka hesabını seçiniz."));
            aBankaKod->setFocus();
            return false;
        }
        if (fBanka.Kodu.isEmpty()) {
            Kitaplik::BankaKaydiOku(aBankaKod->EditText().trimmed(), 0, fBanka);
            fHesapKodlari = HesapKodlari(Veritabani(), fBanka.Kodu);
        }
        if (fSatirlar.empty()) {
            try {
                const int doviz = aDovizCinsi->currentIndex();
                const int kurTuru = aDovizKuru->currentIndex();
                fSatirlar = EkstreOku(
                    SecilenDosyaYolu, Esleme(), aTarih1->Date(), aTarih2->Date(), doviz, [&](TDateTime t) {
                        return OrtakIslemler::DovizKuruTureGore(Veritabani(), DovizKoduMetni(doviz), kurTuru,
                                                                t.toQDate())
                            .toDouble();
                    });
            } catch (const std::exception& e) {
                Kitaplik::Bildir(QString::fromUtf8(e.what()), QStringLiteral("HATA"), Kitaplik::mrProblem);
                return false;
            }
            BenzerKayitlariBul(Veritabani(), fBanka.Kodu, aTarih1->Date(), aTarih2->Date(), fSatirlar);
            if (!BankaEkstresi::Eslestir(Veritabani(), fSatirlar))
                Uyar(QStringLiteral("Eşleştirme tablosunda herhangi bir tanım bulunamadı."));
        }
        GrideYaz();
        SayfaGoster(2);
        return true;
    }
    return false;
}

void TBanka_ExcelAktar::Geri() {
    if (Sayfalar->currentIndex() > 0) SayfaGoster(Sayfalar->currentIndex() - 1);
}

void TBanka_ExcelAktar::GrideYaz() {
    fYaziliyor = true;
    grListe->BeginUpdate();
    grListe->SetRecordCount(int(fSatirlar.size()));
    const auto ad = [this](const QString& Kod) {
        for (const auto& h : fHesapKodlari)
            if (h.Kod2 == Kod) return h.Aciklama;
        return QString();
    };
    for (int r = 0; r < int(fSatirlar.size()); ++r) {
        const TEkstreSatiri& s = fSatirlar[size_t(r)];
        const QList<Variant> d = {
            Variant(s.Tarih),          Variant(s.HesapKodu),
            Variant(ad(s.HesapKodu)),  Variant(s.IslemKodu),
            Variant(s.Aciklama),       Variant(s.Giren),
            Variant(s.Cikan),          Variant(s.DekontNo),
            Variant(s.GercekAciklama), Variant(s.Kur),
            Variant(s.DovizDegeri),    Variant(s.Benzer ? QStringLiteral("VAR") : QString())};
        for (int c = 0; c < d.size(); ++c)
            grListe->SetValue(r, grListe->ColumnByName(kSutunlar[c])->Index(), d[c]);
    }
    const bool doviz = aDovizCinsi->currentIndex() > 0;
    grListe->ColumnByName(QStringLiteral("KUR"))->SetVisible(doviz);
    grListe->ColumnByName(QStringLiteral("DOVIZ_DEGERI"))->SetVisible(doviz);
    grListe->ColumnByName(QStringLiteral("BENZER_KAYIT"))
        ->SetVisible(
            std::any_of(fSatirlar.begin(), fSatirlar.end(), [](const TEkstreSatiri& s) { return s.Benzer; }));
    grListe->EndUpdate();
    grListe->ApplyBestFit();
    fYaziliyor = false;
}

void TBanka_ExcelAktar::HucreDegisti(int r, TcxGridColumn* c) {
    if (fYaziliyor || r < 0 || size_t(r) >= fSatirlar.size() || !c) return;
    TEkstreSatiri& s = fSatirlar[size_t(r)];
    const Variant v = grListe->Value(r, c->Index());
    if (c->Name() == QLatin1String("HESAP_KODU")) {
        s.HesapKodu = v.isNullOrEmpty() ? QString() : v.toString().trimmed();
        s.IslemKodu = IslemTipiBelirle(s.HesapKodu, s.Giren > Currency());
    } else if (c->Name() == QLatin1String("KUR")) {
        s.Kur = v.isNullOrEmpty() ? 0 : v.toDouble();
        const Currency t = Currency::fromDouble(s.DovizDegeri.toDouble() * s.Kur);
        if (s.Giren > Currency())
            s.Giren = t;
        else if (s.Cikan > Currency())
            s.Cikan = t;
    } else {
        return;
    }
    GrideYaz();
}

void TBanka_ExcelAktar::Eslestir() {
    if (!BankaEkstresi::Eslestir(Veritabani(), fSatirlar))
        Uyar(QStringLiteral("Eşleştirme tablosunda herhangi bir tanım bulunamadı."));
    GrideYaz();
}

void TBanka_ExcelAktar::BenzerleriBul() {
    BenzerKayitlariBul(Veritabani(), fBanka.Kodu, aTarih1->Date(), aTarih2->Date(), fSatirlar);
    GrideYaz();
}

void TBanka_ExcelAktar::BenzerleriCikart() {
    if (!Kitaplik::Sor(
            QStringLiteral("Hareketlerde yer alan benzer kayıtların tümü silinecektir. Onaylıyor musunuz?"),
            QStringLiteral("DİKKAT")))
        return;
    std::erase_if(fSatirlar, [](const TEkstreSatiri& s) { return s.Benzer; });
    GrideYaz();
    SayfaGoster(2);
}

void TBanka_ExcelAktar::HesapSec() {
    const int r = grListe->FocusedRecordIndex();
    if (r < 0 || size_t(r) >= fSatirlar.size()) return;
    QList<QStringList> satirlar;
    for (const auto& h : fHesapKodlari)
        satirlar << QStringList{h.Kod2, h.Aciklama, h.Tip};
    KodGirisi::TKodSecimListesi l(QStringLiteral("HESAP KODLARI"),
                                  {QStringLiteral("Kod"), QStringLiteral("Açıklama"), QStringLiteral("Tip")},
                                  satirlar, this);
    if (l.exec() != QDialog::Accepted || l.SecilenKod().isEmpty()) return;
    TEkstreSatiri& s = fSatirlar[size_t(r)];
    s.HesapKodu = l.SecilenKod();
    s.IslemKodu = IslemTipiBelirle(s.HesapKodu, s.Giren > Currency());
    GrideYaz();
}

void TBanka_ExcelAktar::TanimlaraEkle(const QString& Metin) {
    if (Metin.trimmed().isEmpty()) {
        Uyar(QStringLiteral("Lütfen açıklama bölümünden eklenecek metni seçiniz."));
        return;
    }
    const int r = grListe->FocusedRecordIndex();
    if (r < 0 || size_t(r) >= fSatirlar.size() || fSatirlar[size_t(r)].HesapKodu.trimmed().isEmpty()) {
        Uyar(QStringLiteral("Lütfen Hesapkodu bölümünden eklenecek hesap kodunu seçiniz."));
        return;
    }
    TEslestirmeKurali k;
    k.ArananAciklama = Metin;
    k.HesapKodu = fSatirlar[size_t(r)].HesapKodu;
    try {
        KuralKaydet(Veritabani(), k);
    } catch (const std::exception& e) {
        Kitaplik::Bildir(QString::fromUtf8(e.what()), QStringLiteral("HATA"), Kitaplik::mrProblem);
        return;
    }
    Eslestir();
}

void TBanka_ExcelAktar::Aktar() {
    if (YetkiKontrol::KomutYetkisiKontrolEt(YetkiKontrol::ytKayit, kEkranAdi, true)) return;
    int yazilacak = 0;
    for (const auto& s : fSatirlar)
        if (s.IslemKodu != ikBos) ++yazilacak;
    if (yazilacak == 0) {
        Uyar(QStringLiteral("Aktarılacak satır yok: satırların hesap kodlarını seçiniz."));
        return;
    }
    QProgressDialog p(QStringLiteral("Banka hareketleri aktarılıyor..."), QStringLiteral("Durdur"), 0,
                      int(fSatirlar.size()), this);
    p.setWindowModality(Qt::WindowModal);
    p.setMinimumDuration(300);
    SayacServisi::TSayacServisi sayac(&Veritabani());
    int konum = 0;
    TAktarimSonucu sonuc;
    try {
        sonuc = BankaEkstresi::Aktar(Veritabani(), sayac, OrtakIslemler::YevmiyeServisi(), fSatirlar,
                                     fBanka.Kodu, aDovizCinsi->currentIndex(), [&](int Konum, int) {
                                         konum = Konum;
                                         p.setValue(Konum);
                                         QApplication::processEvents();
                                         return !p.wasCanceled();
                                     });
    } catch (const std::exception& e) {
        const int satir = konum < int(fSatirlar.size()) ? fSatirlar[size_t(konum)].SatirNo : 0;
        Kitaplik::Bildir(
            QStringLiteral("Dosyanın %1. satırı aktarılamadı; aktarma durduruldu. Önceki satırlar "
                           "kaydedildi.\n%2")
                .arg(satir)
                .arg(QString::fromUtf8(e.what())),
            QStringLiteral("HATA"), Kitaplik::mrProblem);
        BenzerleriBul();
        return;
    }
    Kitaplik::EkranArayuzu().IslemMesajiGoster(
        imtKayitTamam,
        QStringLiteral("%1 banka hareketi aktarıldı.%2")
            .arg(sonuc.Yazilan)
            .arg(sonuc.Durduruldu ? QStringLiteral(" Aktarma durduruldu.") : QString()),
        2000);
    if (sonuc.Durduruldu) {
        BenzerleriBul();
        return;
    }
    EkraniSifirla();
}
