#include "modules/messages/screens/Frame_Iletiler.h"

#include "core/db/Iletiler.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/messages/screens/Form_IletiDetay.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/AnaPencereArayuzu.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/MurvaExpressIslem.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// The status shows as its picture; its word is the cell's text for searching, export and print.
constexpr MurvaExpress::TListeSutunu kSutunlar[] = {
    {.Alan = "ID", .Baslik = u"ID", .Tur = "Integer", .Gorunur = false, .Genislik = 60},
    {.Alan = "ZAMAN", .Baslik = u"Zaman", .Tur = "DateTime", .Genislik = 130},
    {.Alan = "DURUM", .Baslik = u"Durum", .Tur = "Integer", .Genislik = 50},
    {.Alan = "BAYRAK", .Baslik = u"Bayrak", .Tur = "Integer", .Gorunur = false, .Genislik = 60},
    {.Alan = "GONDERICI_KODU", .Baslik = u"Gönderen Kullanıcı Kodu", .Genislik = 110},
    {.Alan = "GONDERICI_ADI_SOYADI", .Baslik = u"Gönderen", .Genislik = 150},
    {.Alan = "ALICI_ADI_SOYADI", .Baslik = u"Alıcı", .Gorunur = false, .Genislik = 150},
    {.Alan = "ALICI_KODU", .Baslik = u"Alıcı Kodu", .Genislik = 90},
    {.Alan = "ISLEM_TURU", .Baslik = u"İşlem Türü", .Tur = "Integer", .Genislik = 70},
    {.Alan = "ISLEM_ID", .Baslik = u"İşlem ID", .Tur = "Integer", .Genislik = 70},
    {.Alan = "KONU", .Baslik = u"Konu", .Genislik = 260},
};

struct TDonem {
    const char16_t* Ad;
    int Gun;
};
const TDonem kDonemler[] = {{u"Son Bir Hafta", 7},
                            {u"Son 15 Gün", 15},
                            {u"Son Bir Ay", 30},
                            {u"Son Üç Ay", 90},
                            {u"Tüm İletiler", 0}};

QString DurumMetni(int Durum) {
    switch (Durum) {
    case 0:
        return QStringLiteral("Okundu");
    case 1:
        return QStringLiteral("Okunmadı");
    case 2:
        return QStringLiteral("Silindi");
    default:
        return QString::number(Durum);
    }
}

// The status pictures: a closed envelope for an unread message, an open one for a read message,
// a crossed one for a deleted message.
QIcon DurumResmi(int Durum) {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF zarf(3, 9, 26, 18);
    const QColor kenar(60, 60, 60);
    p.setPen(QPen(kenar, 2));
    if (Durum == 0) {
        // Open: the flap folded up above the envelope.
        p.setBrush(QColor(200, 215, 235));
        p.drawPolygon(QPolygonF({QPointF(3, 12), QPointF(16, 2), QPointF(29, 12)}));
        p.drawRect(zarf.adjusted(0, 3, 0, 0));
        p.drawPolyline(QPolygonF({QPointF(3, 12), QPointF(16, 21), QPointF(29, 12)}));
    } else {
        p.setBrush(Durum == 1 ? QColor(250, 190, 40) : QColor(210, 210, 210));
        p.drawRect(zarf);
        p.drawPolyline(QPolygonF({zarf.topLeft(), QPointF(16, 19), zarf.topRight()}));
        if (Durum == 2) {
            p.setPen(QPen(QColor(200, 20, 20), 3));
            p.drawLine(QPointF(6, 6), QPointF(26, 30));
            p.drawLine(QPointF(26, 6), QPointF(6, 30));
        }
    }
    return QIcon(pm);
}

} // namespace

// The mailbox tabs: the inbox's caption in bold while messages wait.
class TKutuSekmeleri : public QTabBar {
public:
    using QTabBar::QTabBar;
    bool Kalin = false;

protected:
    QSize tabSizeHint(int Sekme) const override {
        QSize s = QTabBar::tabSizeHint(Sekme);
        QFont f = font();
        f.setBold(true);
        const int fark = QFontMetrics(f).horizontalAdvance(tabText(Sekme)) -
                         fontMetrics().horizontalAdvance(tabText(Sekme));
        return s + QSize(std::max(0, fark), 0);
    }
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        for (int i = 0; i < count(); ++i) {
            QStyleOptionTab o;
            initStyleOption(&o, i);
            p.drawControl(QStyle::CE_TabBarTabShape, o);
            QFont f = font();
            f.setBold(i == 0 && Kalin);
            p.setFont(f);
            p.drawControl(QStyle::CE_TabBarTabLabel, o);
        }
    }
};

TIletiler::TIletiler() {
    setObjectName(QStringLiteral("Iletiler"));
    setWindowTitle(QStringLiteral("İLETİLER"));
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = QStringLiteral("İLETİLER");
    FrameKontrol1->Komutlar = {fkHazirla};
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };

    auto* lay = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    fKutu = new TKutuSekmeleri(this);
    fKutu->setObjectName(QStringLiteral("tabKutu"));
    fKutu->addTab(QStringLiteral("Gelen Kutusu"));
    fKutu->addTab(QStringLiteral("Giden Kutusu"));
    fKutu->setUsesScrollButtons(false);
    fKutu->setExpanding(false);
    fKutu->setElideMode(Qt::ElideNone);
    ust->addWidget(fKutu);
    ust->addStretch();
    ust->addWidget(new QLabel(QStringLiteral("Dönem"), this));
    fDonem = new QComboBox(this);
    fDonem->setObjectName(QStringLiteral("cbDonem"));
    for (const TDonem& d : kDonemler)
        fDonem->addItem(QString::fromUtf16(d.Ad), d.Gun);
    fDonem->setCurrentIndex(0);
    ust->addWidget(fDonem);
    lay->addLayout(ust);

    fGrid = new TcxGridTableView(this);
    fGrid->setObjectName(QStringLiteral("grListe"));
    fGrid->SetShowGroupByBox(false);
    fGrid->SetEditing(false);
    MurvaExpress::SutunlariKur(fGrid, kSutunlar);
    // The status column is an image combo: a picture per status, its word kept as the text.
    fDurumResimleri = std::make_unique<TcxImageComboBoxProperties>();
    fDurumResimleri->ShowDescriptions = false;
    fDurumResimleri->Alignment = Qt::AlignCenter;
    for (int d = 0; d <= 2; ++d) {
        fDurumResimleri->Images << DurumResmi(d);
        fDurumResimleri->Add(DurumMetni(d), Variant(d), d);
    }
    TcxGridColumn* durum = fGrid->Columns(Sutun(QStringLiteral("DURUM")));
    durum->SetProperties(fDurumResimleri.get());
    durum->OnGetDisplayText = [](TcxGridColumn*, int, QString& t) {
        bool ok = false;
        const int d = t.toInt(&ok);
        if (ok) t = DurumMetni(d);
    };
    // The status as its picture; unread rows in bold.
    fGrid->OnCustomDrawCell = [this](TcxGridTableView*, TcxGridCellDrawInfo& Hucre, bool& Bitti) {
        if (!Hucre.Canvas) return;
        QPainter& p = *Hucre.Canvas;
        if (Hucre.Column && Hucre.Column->Index() == Sutun(QStringLiteral("DURUM")) &&
            Hucre.RecordIndex >= 0) {
            if (Hucre.BrushColor.isValid()) p.fillRect(Hucre.Bounds, Hucre.BrushColor);
            // The picture centred in the cell.
            const int s = std::min(16, Hucre.Bounds.height() - 2);
            const QRect r(Hucre.Bounds.center().x() - s / 2 - 2, Hucre.Bounds.top(), s + 4,
                          Hucre.Bounds.height());
            fDurumResimleri->PaintValue(&p, r, palette(),
                                        fGrid->Value(Hucre.RecordIndex, Hucre.Column->Index()));
            Bitti = true;
            return;
        }
        if (!KalinMi(Hucre.RecordIndex)) return;
        if (Hucre.BrushColor.isValid()) p.fillRect(Hucre.Bounds, Hucre.BrushColor);
        QFont f = p.font();
        f.setBold(true);
        p.setFont(f);
        p.setPen(Hucre.TextColor.isValid() ? Hucre.TextColor : palette().color(QPalette::Text));
        const bool sayi = Hucre.Column && Hucre.Column->ValueType() == QLatin1String("Integer");
        p.drawText(Hucre.Bounds.adjusted(4, 0, -4, 0),
                   Qt::AlignVCenter | (sayi ? Qt::AlignRight : Qt::AlignLeft),
                   p.fontMetrics().elidedText(Hucre.Text, Qt::ElideRight, Hucre.Bounds.width() - 8));
        Bitti = true;
    };
    fGrid->OnDblClick = [this](TcxGridTableView*) { Oku(); };
    fGrid->OnFocusedRecordChanged = [this](TcxGridTableView*, int, int) { OkuGorunurlugu(); };
    lay->addWidget(fGrid, 1);

    // The screen's commands, each through its command object.
    auto komut = [this](const char* Ad, const QString& Baslik, std::function<void()> Is) {
        auto* islem = new MurvaExpress::TOzelIslem(this);
        islem->setObjectName(QString::fromLatin1(Ad).replace(QLatin1String("act"), QLatin1String("Islem_")));
        islem->SetForm(this);
        auto* a = new QAction(Baslik, this);
        a->setObjectName(QString::fromLatin1(Ad));
        a->setProperty("Category", QStringLiteral("İletiler"));
        addAction(a);
        islem->SetAksiyon(a);
        islem->OnGerceklestir = std::move(Is);
        connect(a, &QAction::triggered, islem, [islem] { islem->Baslat(); });
        return a;
    };
    YeniIletiFormuAc = [this] {
        ::YeniIletiFormuAc(Veritabani ? Veritabani : Kitaplik::Oturum().FirmaVeritabani);
    };
    IletiFormuAc = [this](int ID) {
        ::IletiFormuAc(ID, Veritabani ? Veritabani : Kitaplik::Oturum().FirmaVeritabani);
    };
    fYeni = komut("actYeniIleti", QStringLiteral("Yeni İleti Oluştur"), [this] {
        if (YeniIletiFormuAc) YeniIletiFormuAc();
    });
    fOku = komut("actOku", QStringLiteral("Oku"), [this] { Oku(); });
    fOku->setVisible(false);

    // Through the command component, which tells a failed reading in the message box.
    connect(fKutu, &QTabBar::currentChanged, this, [this] { FrameKontrol1->Hazirla(); });
    connect(fDonem, &QComboBox::currentIndexChanged, this, [this] { FrameKontrol1->Hazirla(); });
}

TIletiler::~TIletiler() {
    // The grid outlives the pictures by a moment; it must not reach them.
    fGrid->Columns(Sutun(QStringLiteral("DURUM")))->SetProperties(nullptr);
    fGrid->OnCustomDrawCell = nullptr;
}

int TIletiler::Sutun(const QString& Alan) const {
    TcxGridColumn* c = fGrid->ColumnByName(QStringLiteral("grListe") + Alan);
    return c ? c->Index() : -1;
}

bool TIletiler::GelenKutusu() const {
    return fKutu->currentIndex() == 0;
}

bool TIletiler::KalinMi(int Kayit) const {
    return Kayit >= 0 && Kayit < fGrid->RecordCount() &&
           fGrid->Value(Kayit, Sutun(QStringLiteral("DURUM"))).toInt() == 1;
}

QString TIletiler::Kullanici() const {
    if (!KullaniciKodu.isEmpty()) return KullaniciKodu;
    return MurvaDB::AktifKullanici ? MurvaDB::AktifKullanici->KullaniciKodu : QString();
}

void TIletiler::SekmeBasligi() {
    const QString b = Iletiler::GelenKutusuBasligi(fOkunmayanMesajSayisi);
    static_cast<TKutuSekmeleri*>(fKutu)->Kalin = b != QLatin1String("Gelen Kutusu");
    fKutu->setTabText(0, b);
    fKutu->update();
}

bool TIletiler::GelenKutusuKalin() const {
    return static_cast<const TKutuSekmeleri*>(fKutu)->Kalin;
}

void TIletiler::OkuGorunurlugu() {
    const bool gorunur = fGrid->FocusedRecordIndex() >= 0;
    if (gorunur == fOku->isVisible()) return;
    fOku->setVisible(gorunur);
    // The side list takes the screen's visible commands when it is built; one shown later joins it.
    if (gorunur && AktifFrameKontrol() == FrameKontrol1)
        if (TAnaPencereArayuzu* a = AnaPencere()) a->FrameKomutlariniAyarla(FrameKontrol1);
}

void TIletiler::showEvent(QShowEvent* e) {
    TOlcekliFrame::showEvent(e);
    FrameKontrol1->Hazirla();
}

void TIletiler::Hazirla() {
    fb::Database* db = Veritabani ? Veritabani : Kitaplik::Oturum().FirmaVeritabani;
    const QString kod = Kullanici();
    if (!db || kod.isEmpty()) return;
    MurvaExpress::KumSaatiAc(QStringLiteral("Mesajlar yükleniyor.."));
    struct TKapat {
        ~TKapat() { MurvaExpress::KumSaatiKapat(); }
    } kapat;
    const bool gelen = GelenKutusu();
    const QList<Iletiler::TIleti> l = Iletiler::Kutu(*db, kod, gelen, fDonem->currentData().toInt());
    fOkunmayanMesajSayisi = Iletiler::OkunmamisSayisi(*db, kod);
    fGrid->Columns(Sutun(QStringLiteral("GONDERICI_ADI_SOYADI")))->SetVisible(gelen);
    fGrid->Columns(Sutun(QStringLiteral("ALICI_ADI_SOYADI")))->SetVisible(!gelen);
    fGrid->BeginUpdate();
    fGrid->SetRecordCount(0);
    for (const Iletiler::TIleti& i : l) {
        const int r = fGrid->AppendRecord();
        const Variant islemTuru = i.IslemVar ? Variant(i.IslemTuru) : Variant::null(),
                      islemID = i.IslemVar ? Variant(i.IslemID) : Variant::null();
        const Variant degerler[] = {Variant(i.ID),
                                    Variant(i.Zaman),
                                    Variant(i.Durum),
                                    Variant(i.Bayrak),
                                    Variant(i.Gonderen.Kod),
                                    Variant(i.Gonderen.AdiSoyadi),
                                    Variant(i.Alici.AdiSoyadi),
                                    Variant(i.Alici.Kod),
                                    islemTuru,
                                    islemID,
                                    Variant(i.Konu)};
        for (int c = 0; c < int(std::size(degerler)); ++c)
            fGrid->SetValue(r, c, degerler[c]);
    }
    fGrid->EndUpdate();
    SekmeBasligi();
    OkuGorunurlugu();
}

void TIletiler::YeniIletiKontrol() {
    if (AktifFrameKontrol() == FrameKontrol1) FrameKontrol1->Hazirla();
}

void TIletiler::Oku() {
    const int r = fGrid->FocusedRecordIndex();
    if (r < 0) return;
    const int id = fGrid->Value(r, Sutun(QStringLiteral("ID"))).toInt();
    if (GelenKutusu() && KalinMi(r)) {
        // Shown read at once; the next preparation counts again.
        fGrid->SetValue(r, Sutun(QStringLiteral("DURUM")), Variant(0));
        fOkunmayanMesajSayisi = std::max(0, fOkunmayanMesajSayisi - 1);
        SekmeBasligi();
    }
    if (IletiFormuAc) IletiFormuAc(id);
}
