#include "modules/finance/screens/Frame_Kurlar.h"

#include "core/lib/DonusumlerAdres.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/finance/screens/FinansAyarlari.h"
#include "platform/firebird/Database.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/EkranYardimcilari.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/ListeSutunlari.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace {

constexpr const char* kRateBicimi = ",0.0000;-,0.0000;''";

const QString kBulunamadi = QStringLiteral("Seçile tarihe ait yayımlanmış kur bilgisi bulunamadı");

fb::Database* Db() {
    return Kitaplik::Oturum().FirmaVeritabani;
}

Variant Oran(Currency c) {
    return c.raw() ? Variant(c) : Variant::null();
}

Currency Oran(const Variant& v) {
    return v.isNullOrEmpty() ? Currency() : Currency::fromDouble(v.toDouble());
}

Variant Gun(const QDate& d) {
    return d.isValid() ? Variant(TDateTime::fromQDate(d)) : Variant::null();
}

QString KisaTarih(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

TKurlar::TKurlar(QWidget* parent) : TOlcekliFrame(parent) {
    setObjectName(QStringLiteral("Kurlar"));
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = QStringLiteral("DÖVİZ KURLARI");
    FrameKontrol1->RaporAdi = QStringLiteral("Kurlar Tablosu");
    FrameKontrol1->Komutlar = TFrameKomutlari{fkKayit, fkSil, fkYazdir, fkBul};
    FrameKontrol1->DegisiklikKontrolu = false;

    auto* dikey = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    dikey->addLayout(ust);
    // The rates' date alone in its group.
    static constexpr MurvaExpress::TFiltreSatiri<TKurlar> kTarih[] = {
        {.Uye = &TKurlar::aTarih,
         .Grup = u"Kur Tarihi",
         .Ad = "aTarih",
         .Degisince = MurvaExpress::fdYok,
         .Hazirla = [](TKurlar& E) { E.aTarih->Properties()->DisplayFormat = QStringLiteral("dd/mm/yyyy"); }},
    };
    MurvaExpress::TFiltreBandi bant(this, ust);
    bant.Kur(std::span<const MurvaExpress::TFiltreSatiri<TKurlar>>(kTarih), this);

    auto* toplu = new QGroupBox(QStringLiteral("Toplu İndirme Seçenekleri"), this);
    auto* topluSatir = new QHBoxLayout(toplu);
    aYil = new QComboBox(this);
    aYil->setObjectName(QStringLiteral("aYil"));
    // Sixteen years down from the year of a year from now.
    const int ilk = QDate::currentDate().addDays(365).year();
    for (int y = ilk; y > ilk - 16; --y)
        aYil->addItem(QString::number(y));
    aYil->setCurrentText(QString::number(QDate::currentDate().year()));
    aAy = new QComboBox(this);
    aAy->setObjectName(QStringLiteral("aAy"));
    aAy->addItems({QStringLiteral("Ocak"), QStringLiteral("Şubat"), QStringLiteral("Mart"),
                   QStringLiteral("Nisan"), QStringLiteral("Mayıs"), QStringLiteral("Haziran"),
                   QStringLiteral("Temmuz"), QStringLiteral("Ağustos"), QStringLiteral("Eylül"),
                   QStringLiteral("Ekim"), QStringLiteral("Kasım"), QStringLiteral("Aralık"),
                   QStringLiteral("Tüm Yıl")});
    aAy->setCurrentIndex(QDate::currentDate().month() - 1);
    topluSatir->addWidget(new QLabel(QStringLiteral("Yıl :"), this));
    topluSatir->addWidget(aYil);
    topluSatir->addWidget(new QLabel(QStringLiteral("Ay :"), this));
    topluSatir->addWidget(aAy);
    btnTopluIndir = new QPushButton(QStringLiteral("Toplu Kurları İndir (F8)"), this);
    btnTopluIndir->setObjectName(QStringLiteral("btnTopluKurlariIndir"));
    topluSatir->addWidget(btnTopluIndir);
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    btnIptal->setVisible(false);
    topluSatir->addWidget(btnIptal);
    ust->addWidget(toplu);
    auto* bilgi = new QGroupBox(QStringLiteral("Bilgi"), this);
    auto* bf = new QVBoxLayout(bilgi);
    aKurTarihBilgiNotu = new QLabel(this);
    aKurTarihBilgiNotu->setObjectName(QStringLiteral("aKurTarihBilgiNotu"));
    aKurTarihBilgiNotu->setWordWrap(true);
    bf->addWidget(aKurTarihBilgiNotu);
    ust->addWidget(bilgi, 1);

    fGrid = new TcxGridTableView(this);
    fGrid->setObjectName(QStringLiteral("grListe"));
    fGrid->SetEditing(true);
    fGrid->SetMultiSelect(true);
    dikey->addWidget(fGrid, 1);
    // clang-format off
    static constexpr MurvaExpress::TListeSutunu kSutunlar[] = {
        {.Alan = "ID", .Baslik = u"ID", .Tur = "Integer", .Gorunur = false},
        {.Alan = "TARIH", .Baslik = u"Tarih", .Tur = "Date", .Gorunur = false},
        {.Alan = "YAYIMLAMA_TARIHI", .Baslik = u"YAYIMLAMA TARİHİ", .Tur = "Date", .Gorunur = false},
        {.Alan = "DOVIZ_CINSI", .Baslik = u"Döviz Cinsi", .Tur = "Integer", .Genislik = 80, .Hazirla = KavData::DovizCinsiSutunu},
        {.Alan = "YIL", .Baslik = u"Yil", .Tur = "Integer", .Gorunur = false},
        {.Alan = "DOVIZ_CINSI_ACIKLAMA", .Baslik = u"AÇIKLAMA", .Genislik = 200},
        {.Alan = "TCMB_DOVIZ_ALIS", .Baslik = u"TCMB Döviz Alış", .Tur = "Currency", .Genislik = 110, .Bicim = kRateBicimi},
        {.Alan = "TCMB_DOVIZ_SATIS", .Baslik = u"TCMB Döviz Satış", .Tur = "Currency", .Genislik = 110, .Bicim = kRateBicimi},
        {.Alan = "TCMB_EFEKTIF_ALIS", .Baslik = u"TCMB Efektif Alış", .Tur = "Currency", .Genislik = 110, .Bicim = kRateBicimi},
        {.Alan = "TCMB_EFEKTIF_SATIS", .Baslik = u"TCMB Efektif Satış", .Tur = "Currency", .Genislik = 110, .Bicim = kRateBicimi},
        // The firm's own rates, typed in; their captions follow the settings (OzelBasliklariniAyarla).
        {.Alan = "OZEL1_ALIS", .Baslik = u"Özel 1 Alış", .Tur = "Currency", .Genislik = 100, .Bicim = kRateBicimi, .Duzenlenir = true},
        {.Alan = "OZEL1_SATIS", .Baslik = u"Özel 1 Satış", .Tur = "Currency", .Genislik = 100, .Bicim = kRateBicimi, .Duzenlenir = true},
        {.Alan = "OZEL2_ALIS", .Baslik = u"Özel 2 Alış", .Tur = "Currency", .Genislik = 100, .Bicim = kRateBicimi, .Duzenlenir = true},
        {.Alan = "OZEL2_SATIS", .Baslik = u"Özel 2 Satış", .Tur = "Currency", .Genislik = 100, .Bicim = kRateBicimi, .Duzenlenir = true},
        {.Alan = "OZEL3_ALIS", .Baslik = u"Özel 3 Alış", .Tur = "Currency", .Genislik = 100, .Bicim = kRateBicimi, .Duzenlenir = true},
        {.Alan = "OZEL3_SATIS", .Baslik = u"Özel 3 Satış", .Tur = "Currency", .Genislik = 100, .Bicim = kRateBicimi, .Duzenlenir = true},
    };
    // clang-format on
    const QList<TcxGridColumn*> sutunlar = MurvaExpress::SutunlariKur(fGrid, kSutunlar);
    fTarih = sutunlar[1];
    fYayim = sutunlar[2];
    fDoviz = sutunlar[3];
    fAciklama = sutunlar[5];
    for (int i = 0; i < 4; ++i)
        fTcmb[i] = sutunlar[6 + i];
    for (int i = 0; i < 6; ++i)
        fOzel[i] = sutunlar[10 + i];
    OzelBasliklariniAyarla();

    EkranEylemi(this, "actTopluKurlariIndir", QStringLiteral("Toplu Kurları İndir"), QKeySequence(Qt::Key_F8),
                [this] { TopluKurlariIndir(); });
    connect(btnTopluIndir, &QPushButton::clicked, this, [this] { TopluKurlariIndir(); });
    connect(btnIptal, &QPushButton::clicked, this, [this] { TopluIndirmeyiIptalEt(); });
    connect(aTarih, &TcxCustomEdit::editValueChanged, this, [this] { Yukle(); });

    FrameKontrol1->OnKomutKayit = [this](QObject*) { Kaydet(); };
    FrameKontrol1->OnKomutSil = [this](QObject*) { Sil(); };
    FrameKontrol1->OnKomutBul = [this](QObject*) { fGrid->ShowFindPanel(); };
    FrameKontrol1->Bildirimler().OnEkranAyarlariDegisti = [this](QObject*) { OzelBasliklariniAyarla(); };
    FrameKontrol1->YazdirmaAyarlari.cxControl = fGrid->Site();
    FrameKontrol1->YazdirmaAyarlari.OtomatikYazdir = true;
    FrameKontrol1->OnRaporDegiskenleriniDoldur = [this](QObject*) { RaporDegiskenleri(); };

    fSatirlar = KurTablosu::SabitSatirlar();
    TarihAyarla(QDate::currentDate());
}

void TKurlar::OzelBasliklariniAyarla() {
    for (int k = 0; k < 3; ++k) {
        QString ad = FinansEkranlari::AyarMetni(79 + k);
        if (ad.isEmpty()) ad = QStringLiteral("Özel Kur %1").arg(k + 1);
        fOzel[2 * k]->SetCaption(ad + QStringLiteral(" Alış"));
        fOzel[2 * k + 1]->SetCaption(ad + QStringLiteral(" Satış"));
        // The firm's own name of the rate may be longer than the column.
        for (TcxGridColumn* c : {fOzel[2 * k], fOzel[2 * k + 1]})
            if (c->Width() < c->CaptionWidth()) c->SetWidth(c->CaptionWidth());
    }
}

QDate TKurlar::Tarih() const {
    const TDateTime t = aTarih->Date();
    return t.isEmpty() ? QDate() : t.toQDate();
}

void TKurlar::TarihAyarla(const QDate& Tarih) {
    if (Tarih == this->Tarih() && fGrid->RecordCount() > 0) return;
    aTarih->SetDate(Tarih.isValid() ? TDateTime::fromQDate(Tarih) : TDateTime());
    Yukle();
}

void TKurlar::Yukle() {
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Dövizler Yükleniyor.."), false);
    const QDate tarih = Tarih();
    KayitliKurBulundu = false;
    YayimlamaTarihi = QDate();
    fSatirlar = KurTablosu::SabitSatirlar();
    if (Db() && tarih.isValid()) {
        auto oku = [&] {
            const KurTablosu::TOkumaSonucu s = KurTablosu::KurlariOku(*Db(), tarih, fSatirlar);
            KayitliKurBulundu = s.KayitliKurBulundu;
            YayimlamaTarihi = s.YayimlamaTarihi;
        };
        oku();
        // Nothing stored, or rows of the start-up download without their bulletin's date: one fetch
        // of the bulletin, then what is stored; a failed fetch leaves what there is.
        if ((!KayitliKurBulundu || !YayimlamaTarihi.isValid()) && tarih <= QDate::currentDate()) {
            try {
                KurIndirme::KurlariIndir(*Db(), tarih, tarih);
                oku();
            } catch (const std::exception&) {
            }
        }
    }
    fGrid->BeginUpdate();
    fGrid->SetRecordCount(0);
    for (const KurTablosu::TKurSatiri& s : fSatirlar) {
        const int r = fGrid->AppendRecord();
        fGrid->SetValue(r, fTarih->Index(), Gun(s.Tarih));
        fGrid->SetValue(r, fYayim->Index(), Gun(s.YayimTarihi));
        fGrid->SetValue(r, fDoviz->Index(), Variant(s.DovizNo));
        fGrid->SetValue(r, fAciklama->Index(), Variant(s.Adi));
        const Currency tcmb[] = {s.Alis, s.Satis, s.EfektifAlis, s.EfektifSatis};
        for (int i = 0; i < 4; ++i)
            fGrid->SetValue(r, fTcmb[i]->Index(), Oran(tcmb[i]));
        for (int i = 0; i < 6; ++i)
            fGrid->SetValue(r, fOzel[i]->Index(), Oran(s.Ozel[size_t(i)]));
    }
    fGrid->EndUpdate();
    aKurTarihBilgiNotu->setText(
        YayimlamaTarihi.isValid()
            ? KisaTarih(YayimlamaTarihi) +
                  QStringLiteral(" Günü Saat 15:30'da Belirlenen Gösterge Niteliğindeki Türkiye Cumhuriyet "
                                 "Merkez Bankası Kurları")
            : kBulunamadi);
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
}

QList<KurTablosu::TKurSatiri> TKurlar::Satirlar() const {
    QList<KurTablosu::TKurSatiri> r = fSatirlar;
    for (int k = 0; k < fGrid->RecordCount() && k < r.size(); ++k) {
        KurTablosu::TKurSatiri& s = r[k];
        s.Alis = Oran(fGrid->Value(k, fTcmb[0]->Index()));
        s.Satis = Oran(fGrid->Value(k, fTcmb[1]->Index()));
        s.EfektifAlis = Oran(fGrid->Value(k, fTcmb[2]->Index()));
        s.EfektifSatis = Oran(fGrid->Value(k, fTcmb[3]->Index()));
        for (int i = 0; i < 6; ++i)
            s.Ozel[size_t(i)] = Oran(fGrid->Value(k, fOzel[i]->Index()));
    }
    return r;
}

void TKurlar::Kaydet() {
    const QDate tarih = Tarih();
    // Rates of days to come are not kept.
    if (!Db() || !tarih.isValid() || tarih > QDate::currentDate()) return;
    // A cell still being typed goes in with the rest.
    if (QWidget* f = QApplication::focusWidget(); f && fGrid->isAncestorOf(f)) fGrid->Site()->setFocus();
    KurTablosu::KurlariKaydet(*Db(), tarih, Satirlar());
    fSatirlar = Satirlar();
}

void TKurlar::Sil() {
    const QDate tarih = Tarih();
    if (!Db() || !tarih.isValid()) return;
    if (Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(
                KisaTarih(tarih) +
                QStringLiteral(" Tarihindeki Sisteme kayıtlı kurları silmek istediğinizden eminmisiniz?")),
            QStringLiteral("ONAY"), Kitaplik::mrSoru, {Kitaplik::dgEvet, Kitaplik::dgHayir}, Kitaplik::dgEvet,
            nullptr) != Kitaplik::dgEvet)
        return;
    KurTablosu::KurlariSil(*Db(), tarih);
    aTarih->SetDate(TDateTime());
    fGrid->SetRecordCount(0);
    KayitliKurBulundu = false;
    YayimlamaTarihi = QDate();
    aKurTarihBilgiNotu->setText(kBulunamadi);
}

void TKurlar::RaporDegiskenleri() {
    FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor();
    if (!r) return;
    r->Degisken(QStringLiteral("Tarih"), Variant(Tarih().isValid() ? KisaTarih(Tarih()) : QString()));
    r->Degisken(QStringLiteral("YayimlamaTarihi"),
                Variant(YayimlamaTarihi.isValid() ? KisaTarih(YayimlamaTarihi) : QString()));
    r->Degisken(QStringLiteral("RaporAdi"), Variant(QStringLiteral("TCMB KURLAR TABLOSU")));
}

KurIndirme::TKurIndirmeSonucu TKurlar::TopluKurlariIndir() {
    KurIndirme::TKurIndirmeSonucu sonuc;
    if (!Db() || fIndiriliyor) return sonuc;
    const int yil = aYil->currentText().toInt();
    const int ay = aAy->currentIndex() + 1; // 13: the whole year
    if (Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(
                aYil->currentText() + u'/' + aAy->currentText() +
                QStringLiteral(" Dönemine ait TCMB kurları toplu olarak indirilecektir. Onaylıyormusunuz ?")),
            QStringLiteral("DİKKAT"), Kitaplik::mrSoru, {Kitaplik::dgEvet, Kitaplik::dgHayir},
            Kitaplik::dgEvet, nullptr) != Kitaplik::dgEvet)
        return sonuc;

    // The days go on a thread of their own with a connection of its own; the window stays live.
    const fb::Database& oturum = *Db();
    auto baglanti = std::make_shared<fb::Database>();
    baglanti->DBName = oturum.DBName;
    baglanti->UserName = oturum.UserName;
    baglanti->Password = oturum.Password;
    baglanti->RoleName = oturum.RoleName;
    baglanti->ConnectCharSet = oturum.ConnectCharSet;
    fIptal = false;
    fIndiriliyor = true;
    std::atomic<int> yapilan = 0,
                     toplam = ay == 13 ? QDate(yil, 1, 1).daysInYear() : QDate(yil, ay, 1).daysInMonth();
    std::atomic<qint64> gun = 0;
    QString hata;
    QThread* is = QThread::create([&, baglanti] {
        try {
            baglanti->Open();
            auto ilerle = [&](int Yapilan, int Toplam, const QDate& Gun) {
                yapilan = Yapilan;
                toplam = Toplam;
                gun = Gun.toJulianDay();
                return !fIptal.load();
            };
            sonuc = ay == 13 ? KurIndirme::YilinKurlariniIndir(*baglanti, yil, ilerle, &fIptal)
                             : KurIndirme::AyinKurlariniIndir(*baglanti, yil, ay, ilerle, &fIptal);
            baglanti->Close();
        } catch (const std::exception& e) {
            hata = QString::fromUtf8(e.what());
        }
    });
    btnIptal->setVisible(true);
    btnTopluIndir->setEnabled(false);
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Dövizler Toplu Yükleniyor.."), false);
    Kitaplik::EkranArayuzu().IslemDurumuBaslat(0, true, false, toplam);
    QEventLoop bekle;
    connect(is, &QThread::finished, &bekle, &QEventLoop::quit);
    QTimer saat;
    int gosterilen = -1;
    connect(&saat, &QTimer::timeout, this, [&] {
        if (yapilan == gosterilen) return;
        gosterilen = yapilan;
        const QDate g = QDate::fromJulianDay(gun);
        Kitaplik::EkranArayuzu().IslemDurumuIlerlet(
            false, g.isValid() ? KisaTarih(g) + QStringLiteral(" Tarihi Sorgulanıyor...") : QString(),
            gosterilen);
        emit topluIndirmeIlerledi(gosterilen, toplam);
        // The cancel of the main window's progress bar stops it too.
        if (const auto& devam = OrtakIslemler::KurIndirmeDevamEtsin(); devam && !devam()) fIptal = true;
    });
    saat.start(20);
    is->start();
    bekle.exec();
    is->wait();
    delete is;
    saat.stop();
    emit topluIndirmeIlerledi(yapilan, toplam);
    Kitaplik::EkranArayuzu().IslemDurumuBitir();
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
    btnIptal->setVisible(false);
    btnTopluIndir->setEnabled(true);
    fIndiriliyor = false;
    QString mesaj = hata.isEmpty() ? KurIndirme::SonucMetni(sonuc) : hata;
    if (sonuc.IptalEdildi)
        mesaj =
            QStringLiteral("Toplu indirme durduruldu; %1 günün kurları kaydedildi.").arg(sonuc.Kaydedilen) +
            (mesaj.isEmpty() ? QString() : QStringLiteral("\n") + mesaj);
    if (!mesaj.isEmpty())
        Kitaplik::EkranArayuzu().MesajPenceresi(Variant(mesaj), QStringLiteral("DÖVİZ KURLARI"),
                                                Kitaplik::mrDikkat1, {Kitaplik::dgTamam}, Kitaplik::dgTamam,
                                                nullptr);
    return sonuc;
}
