#include "app/Frame_Bakim.h"

#include "core/db/AnaVeritabani.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/TarihAraliklari.h"
#include "modules/ledger/BelgeEntegrasyonu.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/VxDateEdit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Kitaplik;
using YevmiyeOnarimi::TFisDurumu;

namespace {

struct TSutunTanimi {
    const char* Alan;
    const char16_t* Baslik;
    const char* Tur;
    bool Gorunur;
};

const TSutunTanimi kSutunlar[] = {
    {"ID", u"ID", "Integer", false},
    {"IslemID", u"İşlem No", "Integer", true},
    {"IslemTuru", u"İşlem Türü", "Integer", true},
    {"Tarih", u"Tarih", "DateTime", true},
    {"BelgeNo", u"Belge No", "String", true},
    {"Aciklama", u"Açıklama", "String", true},
    {"SonDurum", u"Son Durum", "String", true},
    {"BorcToplami", u"Borç Toplamı", "Currency", true},
    {"AlacakToplami", u"Alacak Toplamı", "Currency", true},
    {"Fark", u"Toplam Hatası (Fark Tutarı)", "Currency", true},
    {"HataAciklama", u"Hata Açıklaması", "String", true},
};

QDateEdit* TarihAlani(QWidget* Ust) {
    auto* d = new QDateEdit(Ust);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    d->setMinimumDate(QDate(1899, 12, 30));
    d->setSpecialValueText(QStringLiteral(" "));
    d->setDate(d->minimumDate());
    return d;
}

QDate Tarih(const QDateEdit* d) {
    return d->date() == d->minimumDate() ? QDate() : d->date();
}

TcxGridTableView* FisGridi(QWidget* Ust, const QString& Ad) {
    auto* g = new TcxGridTableView(Ust);
    g->setObjectName(Ad);
    g->SetShowGroupByBox(false);
    g->SetEditing(false);
    for (const TSutunTanimi& s : kSutunlar) {
        TcxGridColumn* c = g->CreateColumn(Ad + QLatin1String(s.Alan));
        c->SetCaption(QString::fromUtf16(s.Baslik));
        c->SetValueType(QLatin1String(s.Tur));
        c->SetVisible(s.Gorunur);
        if (QLatin1String(s.Tur) == QLatin1String("Currency"))
            c->SetDisplayFormat(QStringLiteral(",0.00;-,0.00"));
        c->SetWidth(QLatin1String(s.Alan) == QLatin1String("HataAciklama") ? 260 : 110);
    }
    return g;
}

struct TKumSaati {
    explicit TKumSaati(const QString& Metin) { MurvaExpress::KumSaatiAc(Metin); }
    ~TKumSaati() { MurvaExpress::KumSaatiKapat(); }
};

} // namespace

TYonetim_Yevmiye_Kayitlari::TYonetim_Yevmiye_Kayitlari() {
    setObjectName(QStringLiteral("Yonetim_Yevmiye_Kayitlari"));
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = QStringLiteral("YEVMİYE KAYITLARINI ONARMA");
    FrameKontrol1->Komutlar = {fkHazirla};
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };

    auto* lay = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    auto* tarih = new QGroupBox(QStringLiteral("Tarih Aralığı"), this);
    auto* th = new QHBoxLayout(tarih);
    fTarih = new QComboBox(tarih);
    fTarih->setObjectName(QStringLiteral("aTarih"));
    fTarih->addItems(TarihAraliklari::TarihAraligiListesi());
    fTarih->setCurrentIndex(-1);
    fTarih1 = TarihAlani(tarih);
    fTarih1->setObjectName(QStringLiteral("aTarih1"));
    fTarih2 = TarihAlani(tarih);
    fTarih2->setObjectName(QStringLiteral("aTarih2"));
    th->addWidget(fTarih);
    th->addWidget(fTarih1);
    th->addWidget(fTarih2);
    ust->addWidget(tarih);
    auto* onay = new QGroupBox(QStringLiteral("Kullanıcı Onayı"), this);
    auto* oh = new QHBoxLayout(onay);
    const char16_t* onaylar[] = {u"Tüm Fişler", u"Kullanıcı Onayı Olanlar", u"Kullanıcı Onayı Olmayanlar"};
    for (int i = 0; i < 3; ++i) {
        fOnay[i] = new QRadioButton(QString::fromUtf16(onaylar[i]), onay);
        oh->addWidget(fOnay[i]);
    }
    fOnay[1]->setChecked(true);
    ust->addWidget(onay);

    fIslemler = new QToolButton(this);
    fIslemler->setObjectName(QStringLiteral("btnIslemler"));
    fIslemler->setText(QStringLiteral("&İşlemler"));
    fIslemler->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(fIslemler);
    menu->addAction(QStringLiteral("Hatalı Fişlerdeki Toplam Hatalı Olanları Yeniden Oluştur"), this,
                    [this] { ToplamHatalilariYenidenOlustur(); });
    menu->addAction(QStringLiteral("Hatalı Fişler Yeniden Oluştur"), this,
                    [this] { HataliFisleriYenidenOlustur(); });
    menu->addAction(QStringLiteral("Hatalı Fişler Listesinde Silinmiş Fişleri Temizle"), this,
                    [this] { SilinmisFisleriTemizle(); });
    fIslemler->setMenu(menu);
    ust->addWidget(fIslemler);
    ust->addStretch();
    lay->addLayout(ust);

    fDurum = new QLabel(this);
    fDurum->setObjectName(QStringLiteral("aIslemDurumu"));
    lay->addWidget(fDurum);
    fSekmeler = new QTabWidget(this);
    fFis = FisGridi(fSekmeler, QStringLiteral("grFis"));
    fHatali = FisGridi(fSekmeler, QStringLiteral("grHataliKayitlar"));
    fSekmeler->addTab(fFis, QStringLiteral("Tüm Fişler"));
    fSekmeler->addTab(fHatali, QStringLiteral("Hatalı Fişler"));
    lay->addWidget(fSekmeler, 1);
    fGecmis = new QPlainTextEdit(this);
    fGecmis->setObjectName(QStringLiteral("aIslemGecmisi"));
    fGecmis->setReadOnly(true);
    fGecmis->setStyleSheet(QStringLiteral("QPlainTextEdit { color: lime; background: #202020; }"));
    fGecmis->setMaximumHeight(140);
    lay->addWidget(fGecmis);
    connect(fTarih, &QComboBox::currentIndexChanged, this, [this] { TarihAraligiSecildi(); });
}

int TYonetim_Yevmiye_Kayitlari::Sutun(const QString& Alan) const {
    TcxGridColumn* c = fFis->ColumnByName(QStringLiteral("grFis") + Alan);
    return c ? c->Index() : -1;
}

void TYonetim_Yevmiye_Kayitlari::TarihAraligiSecildi() {
    TDateTime ilk, son;
    if (!TarihAraliklari::TarihAraligiHesapla(fTarih->currentIndex(), MurvaExpress::CalisilanYil,
                                              TDateTime::fromQDate(QDate::currentDate()), ilk, son))
        return;
    fTarih1->setDate(ilk.isEmpty() ? fTarih1->minimumDate() : ilk.toQDate());
    fTarih2->setDate(son.isEmpty() ? fTarih2->minimumDate() : son.toQDate());
}

void TYonetim_Yevmiye_Kayitlari::Gecmis(const QString& Metin) {
    fGecmis->appendPlainText(QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat) + Metin);
}

void TYonetim_Yevmiye_Kayitlari::GecmisSonu(const QString& Metin, int Sayi, const QString& Kuyruk) {
    fGecmis->appendPlainText(QLocale().toString(QTime::currentTime(), QLocale::ShortFormat) + Metin +
                             QString::number(Sayi) + Kuyruk);
}

void TYonetim_Yevmiye_Kayitlari::Doldur(TcxGridTableView* Grid, const QList<TFisDurumu>& Fisler) {
    Grid->BeginUpdate();
    Grid->SetRecordCount(0);
    Grid->SetRecordCount(int(Fisler.size()));
    for (int i = 0; i < Fisler.size(); ++i) {
        const TFisDurumu& f = Fisler.at(i);
        const Variant degerler[] = {Variant(f.ID),
                                    Variant(f.IslemID),
                                    Variant(f.IslemTuru),
                                    f.Tarih.isValid() ? Variant(TDateTime::fromQDate(f.Tarih))
                                                      : Variant::null(),
                                    Variant(f.BelgeNo),
                                    Variant(f.Aciklama),
                                    Variant(f.SonDurum),
                                    Variant(f.BorcToplami),
                                    Variant(f.AlacakToplami),
                                    Variant(f.Fark),
                                    Variant(f.HataAciklama)};
        for (int k = 0; k < int(std::size(degerler)); ++k)
            Grid->SetValue(i, k, degerler[k]);
    }
    Grid->EndUpdate();
}

QList<TFisDurumu> TYonetim_Yevmiye_Kayitlari::Hatalilar() const {
    QList<TFisDurumu> r;
    for (const TFisDurumu& f : fFisler)
        if (f.HataVar) r << f;
    return r;
}

void TYonetim_Yevmiye_Kayitlari::Hazirla() {
    fb::Database* db = MurvaDB::AnaVeritabani;
    if (!db) return;
    if (fTarih->currentIndex() < 0) { // chosen, not applied: the dates stand as entered
        const QSignalBlocker b(fTarih);
        fTarih->setCurrentIndex(0);
    }
    TKumSaati kum(QStringLiteral("Yevmiye Maddeleri Hazırlanıyor..."));
    fIslemler->setEnabled(false);
    struct TAc {
        QToolButton* b;
        ~TAc() { b->setEnabled(true); }
    } ac{fIslemler};
    const YevmiyeOnarimi::TOnayFiltresi onay = fOnay[0]->isChecked() ? YevmiyeOnarimi::TumFisler
                                               : fOnay[1]->isChecked()
                                                   ? YevmiyeOnarimi::KullaniciOnayiOlanlar
                                                   : YevmiyeOnarimi::KullaniciOnayiOlmayanlar;
    fDurum->setText(QStringLiteral("Yevmiye Maddeleri Hazırlanıyor..."));
    Gecmis(QStringLiteral(" Yevmiye Maddeleri Hazırlanıyor..."));
    fFisler = YevmiyeOnarimi::FisleriDenetle(*db, Tarih(fTarih1), Tarih(fTarih2), onay);
    GecmisSonu(QStringLiteral(" Yevmiye Maddeleri Hazırlanıyor Bitti "), int(fFisler.size()),
               QStringLiteral(" Adet Fiş Listelendi"));
    int toplam = 0, kodsuz = 0, planda = 0, belgesiz = 0;
    for (const TFisDurumu& f : std::as_const(fFisler)) {
        toplam += f.HataToplam;
        kodsuz += f.HataEntegreKodu;
        planda += int(f.HataAciklama.count(QStringLiteral(" Hesap Planında Yok,")));
        belgesiz += f.HataFisKayitlardaYok;
    }
    Gecmis(QStringLiteral(" Borç - Alacak Toplamları Kontrol Ediliyor..."));
    GecmisSonu(QStringLiteral(" Borç - Alacak Toplamları Kontrol Ediliyor Bitti "), toplam,
               QStringLiteral(" Adet Fiş Tespit Edildi"));
    Gecmis(QStringLiteral(" Entegre Kodları Tanımsız Olan Kayıtlar Kontrol Ediliyor..."));
    GecmisSonu(QStringLiteral(" Entegre Kodları Tanımsız Olan Kayıtlar Kontrol Ediliyor Bitti "), kodsuz,
               QStringLiteral(" Adet Fiş Tespit Edildi."));
    Gecmis(QStringLiteral(" Entegre Kodları Hesap Planında Varmı Diye Kontrol Ediliyor..."));
    GecmisSonu(QStringLiteral(" Entegre Kodları Hesap Planında Varmı Diye Kontrol Ediliyor Bitti "), planda,
               QStringLiteral(" Adet Fiş Tespit Edildi."));
    Gecmis(QStringLiteral(" Fiş Listesinde Mevcut Kayıtlardan Silinmiş Fişler Tespit Ediliyor..."));
    GecmisSonu(QStringLiteral(" Fiş Listesinde Mevcut Kayıtlardan Silinmiş Fişler Tespit Ediliyor Bitti "),
               belgesiz, QStringLiteral(" Adet Fiş Tespit Edildi."));
    Doldur(fFis, fFisler);
    const QList<TFisDurumu> hatali = Hatalilar();
    Doldur(fHatali, hatali);
    if (!hatali.isEmpty())
        EkranArayuzu().MesajPenceresi(
            Variant(QString::number(hatali.size()) + QStringLiteral(" Adet Hatalı Fiş Olduğu Tespit edildi")),
            QStringLiteral("YEVMİYE KAYIT KONTROLÜ"), mrTehlike, {dgTamam}, dgTamam, nullptr);
    fDurum->setText(QStringLiteral("Yevmiye Kayıtları Kontrol İşlemi Bitti."));
    fGecmis->appendPlainText(QStringLiteral("İşlem Tamamlandı."));
    fGecmis->verticalScrollBar()->setValue(fGecmis->verticalScrollBar()->maximum());
}

bool TYonetim_Yevmiye_Kayitlari::YenidenHazirlansinMi(const QString& Soru) {
    const bool evet = EkranArayuzu().MesajPenceresi(Variant(Soru), QStringLiteral("İŞLEM TAMAM"), mrSoru,
                                                    {dgEvet, dgHayir}, dgEvet, nullptr) == dgEvet;
    if (evet) Hazirla();
    return evet;
}

bool TYonetim_Yevmiye_Kayitlari::HataliKayitVar() {
    if (!Hatalilar().isEmpty()) return true;
    EkranArayuzu().MesajPenceresi(
        Variant(QStringLiteral("Seçilen Tarih aralığında hatalı kayıt bulunamadı.")),
        QStringLiteral("HATALI KAYIT YOK"), mrDikkat1, {dgTamam}, dgTamam, nullptr);
    return false;
}

void TYonetim_Yevmiye_Kayitlari::ToplamHatalilariYenidenOlustur() {
    fb::Database* db = MurvaDB::AnaVeritabani;
    if (!db) return;
    {
        TKumSaati kum(QStringLiteral("Toplam hatalı kayıtlar yeniden oluşturuluyor..."));
        if (!HataliKayitVar()) return;
        fDurum->setText(QStringLiteral("Toplam Hatalı Kayıtlar Yeniden Oluşturuluyor..."));
        YevmiyeOnarimi::ToplamHatalilariYenidenOlustur(*db, Hatalilar());
        fDurum->setText(QStringLiteral("Toplam Hatalı Kayıtlar Yeniden Oluşturuldu."));
    }
    YenidenHazirlansinMi(QStringLiteral(
        "Düzeltilmesi mümkün Toplam hatalı kayıtlar düzeltildi. Kayıtlar Yendine Hazırlansınmı?"));
}

void TYonetim_Yevmiye_Kayitlari::HataliFisleriYenidenOlustur() {
    fb::Database* db = MurvaDB::AnaVeritabani;
    const QList<TFisDurumu> hatali = Hatalilar();
    if (!db || hatali.isEmpty()) return;
    {
        TKumSaati kum(QStringLiteral("Hatalı Kayıtlar Yeniden Oluşturuluyor..."));
        for (int i = 0; i < hatali.size(); ++i) {
            fDurum->setText(
                QStringLiteral("Hatalı Kayıtlar Yeniden Oluşturuluyor %1/%2").arg(i).arg(hatali.size()));
            BelgeEntegrasyonu::BelgeEntegrasyonuYap(*db, hatali.at(i).IslemID);
        }
        fDurum->setText(QStringLiteral("Hatalı Kayıtlar Yeniden Oluşturudu."));
    }
    YenidenHazirlansinMi(
        QStringLiteral("Düzeltilmesi mümkün hatalı kayıtlar düzeltildi. Kayıtlar Yendine Hazırlansınmı?"));
}

void TYonetim_Yevmiye_Kayitlari::SilinmisFisleriTemizle() {
    fb::Database* db = MurvaDB::AnaVeritabani;
    if (!db) return;
    {
        TKumSaati kum(QStringLiteral("Kayıtlardan Silinmiş Fişler Temizleniyor..."));
        if (!HataliKayitVar()) return;
        fDurum->setText(QStringLiteral("Kayıtlardan silinmiş Fişler Temizleniyor "));
        YevmiyeOnarimi::SilinmisFisleriTemizle(*db, Hatalilar());
        fDurum->setText(QStringLiteral("Kayıtlardan Silinmiş Fişler Temizlendi."));
    }
    YenidenHazirlansinMi(
        QStringLiteral("Kayıtlardan Silinmiş Fişler Temizlendi. Kayıtlar Yendine Hazırlansınmı?"));
}
