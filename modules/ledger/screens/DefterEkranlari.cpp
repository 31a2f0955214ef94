/*
 * Holds the pieces that ledger screens are built from: guards for database and rights, commands,
 * the tick column of a grid, cell painting, filter controls and the way into TMuavinDefter. The
 * controls and commands are created as children of the screen or container passed in, and Qt
 * deletes them with it. IsaretliKayitlar, SecimTusu and IsaretliSatiriBoya all work on the same
 * yes/no column, passed as Sec. The painting helpers pass their result on through the cell's draw
 * info.
 */
#include "modules/ledger/screens/DefterEkranlari.h"

#include "core/db/KitaplikSorgu.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/common/Ortak.h"
#include "modules/ledger/screens/Frame_MuavinDefter.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/AnaPencereArayuzu.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/MurvaExpressIslem.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/VxTarihAraligi.h"
#include "ui/framework/cxGridUtils.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPainter>

using namespace Kitaplik;

namespace DefterEkranlari {

// The wait display lasts as long as the object lives. The destructor ends it, so an early return
// or an exception cannot leave it on; keep the object in a named local variable, as a temporary
// would end it at once.
TKumSaati::TKumSaati(const QString& Aciklama) {
    EkranArayuzu().KumSaati(true, Aciklama, false);
}

TKumSaati::~TKumSaati() {
    EkranArayuzu().KumSaati(false, QString(), false);
}

// The user is told when no company database is open, but null is still returned, so callers must
// test the result.
fb::Database* Veritabani() {
    if (!Kitaplik::Oturum().FirmaVeritabani) Bildir(AnaVeritabaniYokMetni(), QStringLiteral("DİKKAT"));
    return Kitaplik::Oturum().FirmaVeritabani;
}

// While the rights are not loaded this is false, and the command check is not even called.
bool YetkiYok(YetkiKontrol::TYetkiTuru Tur, const char* Ekran) {
    return YetkiKontrol::YetkilerYuklendi() &&
           YetkiKontrol::KomutYetkisiKontrolEt(Tur, QString::fromLatin1(Ekran), true);
}

QAction* ServisKomutu(QWidget* Ekran, const char* Ad, const QString& Baslik, const QString& Ipucu,
                      const QString& Kisayol, const QString& Kategori, std::function<bool()> Basla,
                      std::function<void()> Gerceklestir) {
    auto* islem = new MurvaExpress::TOzelIslem(Ekran);
    // "actYazdir" gives the operation the name "Islem_Yazdir", so the action and its operation can
    // both be found by name under the screen.
    islem->setObjectName(QString::fromLatin1(Ad).replace(QLatin1String("act"), QLatin1String("Islem_")));
    islem->SetForm(Ekran);
    auto* a = new QAction(Baslik, Ekran);
    a->setObjectName(QString::fromLatin1(Ad));
    a->setToolTip(Ipucu);
    a->setProperty("Category", Kategori);
    if (!Kisayol.isEmpty()) {
        a->setShortcut(QKeySequence(Kisayol));
        // The shortcut works only while the focus is in the screen or one of its children, so
        // screens open side by side can use the same key. It needs the action to be added to the
        // screen, as done below.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    Ekran->addAction(a);
    islem->SetAksiyon(a);
    // Without Basla no start check is installed. With it, a false result withdraws Onay; a true
    // result leaves Onay as it was.
    if (Basla)
        islem->OnBasla = [Basla](bool& Onay) {
            if (!Basla()) Onay = false;
        };
    islem->OnGerceklestir = std::move(Gerceklestir);
    // islem is also the context object, so the connection ends when it is destroyed and the lambda
    // cannot use a dead pointer.
    QObject::connect(a, &QAction::triggered, islem, [islem] { islem->Baslat(); });
    return a;
}

QList<int> IsaretliKayitlar(TcxGridTableView* View, TcxGridColumn* Sec) {
    // Stores an edit still open in the grid first; otherwise a tick just made could be missing
    // from the result.
    GridDuzenlemeyiKaydet(View);
    QList<int> r;
    for (int i = 0; i < View->FilteredRecordCount(); ++i) {
        // i counts the filtered rows and k is the record index behind it. The result holds record
        // indexes, and ticked records hidden by the filter are not among them.
        const int k = View->FilteredRecordIndex(i);
        if (GridHucreMantiksal(Sec, k)) r << k;
    }
    return r;
}

void SecimTusu(TcxGridTableView* View, TcxGridColumn* Sec, int Key, bool& Handled) {
    const int k = View->FocusedRecordIndex();
    // Acts only on the space key in the tick column with a record focused. In every other case
    // Handled is left alone, so the key can go on to its usual handling.
    if (Key != Qt::Key_Space || View->FocusedColumn() != Sec || k < 0) return;
    GridHucreYaz(Sec, k, Variant(!GridHucreMantiksal(Sec, k)));
    Handled = true;
}

// The average of each channel, with the + 1 rounding halves up: 255 and 128 give 384 / 2 = 192.
// Any transparency of the two colours is dropped.
QColor OrtaRenk(const QColor& A, const QColor& B) {
    return QColor((A.red() + B.red() + 1) / 2, (A.green() + B.green() + 1) / 2,
                  (A.blue() + B.blue() + 1) / 2);
}

void KalinYaz(TcxGridCellDrawInfo& Hucre, bool& Bitti, double Buyut) {
    // Bitti stays as it was here, so the caller can still tell that the cell has not been drawn.
    if (!Hucre.Canvas || !Hucre.Column) return;
    QPainter& p = *Hucre.Canvas;
    QFont f = p.font();
    f.setBold(true);
    if (Buyut != 0) f.setPointSizeF(f.pointSizeF() + Buyut);
    // The painter is shared with other drawing, so the font and pen set here must be undone by the
    // restore below.
    p.save();
    p.fillRect(Hucre.Bounds, Hucre.BrushColor.isValid() ? Hucre.BrushColor : QColor(Qt::white));
    p.setFont(f);
    p.setPen(Hucre.TextColor.isValid() ? Hucre.TextColor : QColor(Qt::black));
    p.drawText(Hucre.Bounds.adjusted(3, 0, -3, 0), int(Hucre.Column->Alignment() | Qt::AlignVCenter),
               Hucre.Text);
    p.restore();
    Bitti = true;
}

// Changes only the brush colour and draws nothing, so it has to run before the cell is painted;
// KalinYaz then fills with the mixed colour. A ticked row on white becomes (192, 255, 192).
void IsaretliSatiriBoya(TcxGridCellDrawInfo& Hucre, TcxGridColumn* Sec) {
    if (Hucre.RecordIndex < 0 || !GridHucreMantiksal(Sec, Hucre.RecordIndex)) return;
    const QColor zemin = Hucre.BrushColor.isValid() ? Hucre.BrushColor : QColor(Qt::white);
    Hucre.BrushColor = OrtaRenk(zemin, QColor(128, 255, 128));
}

// Each entry pairs the text shown with the value stored. Varsayilan is compared with the values
// and not the texts, so it should be one of them.
MurvaExpress::TvxImageComboBox*
SecimKutusu(QWidget* Sahip, const char* Ad,
            std::initializer_list<std::pair<const char16_t*, const char*>> Ogeler, const char* Varsayilan) {
    auto* c = new MurvaExpress::TvxImageComboBox(Sahip);
    c->setObjectName(QString::fromLatin1(Ad));
    for (const auto& [metin, deger] : Ogeler)
        c->Properties()->Add(QString::fromUtf16(metin), Variant(QString::fromUtf8(deger)));
    c->SetEditValue(Variant(QString::fromUtf8(Varsayilan)));
    c->setMinimumWidth(120);
    return c;
}

// Starts on the value "T", not on the first entry of the list.
MurvaExpress::TvxImageComboBox* OnaySecimi(QWidget* Sahip) {
    return SecimKutusu(Sahip, "aEntegreTipi",
                       {{u"Tüm Kayıtlar", ""}, {u"Entegreli", "T"}, {u"Entegresiz", "F"}}, "T");
}

MurvaExpress::TvxTarihAraligi* TarihAraligiGrubu(QWidget* Ekran, QLayout* Bant) {
    auto* grup = new QGroupBox(QStringLiteral("Tarih Aralığı"), Ekran);
    auto* l = new QHBoxLayout(grup);
    auto* a = new MurvaExpress::TvxTarihAraligi(grup);
    a->setObjectName(QStringLiteral("aTarih"));
    // Only a starting period; a screen can replace it afterwards, as DefterDonemleriniKur does.
    a->SetDonem(MurvaExpress::tadCalisilanYil);
    l->addWidget(a);
    Bant->addWidget(grup);
    return a;
}

// Call it after TarihAraligiGrubu: it narrows the periods on offer and replaces the working year
// set there with all records.
void DefterDonemleriniKur(MurvaExpress::TvxTarihAraligi* Tarih) {
    using namespace MurvaExpress;
    Tarih->SetDonemler({tadTumKayitlar, tadCalisilanAyaKadar, tadBuguneKadar, tadCalisilanYil, tadOzelTarih,
                        tadAylar, tadUcAylar});
    Tarih->SetDonem(tadTumKayitlar);
}

TFrameKontrol* RaporKontrolu(QWidget* Ekran, const QString& Baslik, const QString& RaporAdi) {
    auto* k = new TFrameKontrol(Ekran);
    k->setObjectName(QStringLiteral("FrameKontrol1"));
    k->Baslik = Baslik;
    k->RaporAdi = RaporAdi;
    k->Komutlar = {fkHazirla, fkYazdir, fkBul};
    k->AktifKontroluHatirla = true;
    k->YazdirmaAyarlari.OtomatikYazdir = true;
    k->YazdirmaAyarlari.OtomatikGonder = true;
    return k;
}

// Does nothing while the shared Ortak object is missing. The data set is opened before it is
// looked up, and the report receives a pointer to the shared one, not a copy. The search by name
// keeps a repeated call from adding it twice.
void FirmaVeriSetiniBagla(FrxCxReport::TfrxcxReport& Rapor) {
    OrtakIslemler::TOrtak* o = OrtakIslemler::Ortak;
    if (!o) return;
    o->Raporlar.RaporFirmaAc();
    report::ReportDataSet* ds = o->Raporlar.Rapor.dataSets().find(QStringLiteral("Firma Bilgileri"));
    if (ds && !Rapor.dataSets().find(ds->UserName)) Rapor.dataSets().add(ds);
}

// The frame is shown first and the account opened in it afterwards. Nothing happens when the right
// is refused or no TMuavinDefter instance is obtained. With a main window the frame appears inside
// it, otherwise on a screen of its own.
void MuavinDefteriAc(const QString& HesapKodu, int EntegreTipi, bool TumKayitlar, TDateTime Baslangic,
                     TDateTime Bitis) {
    if (!YetkiKontrol::EkranAcilabilir(QStringLiteral("TMuavinDefter"), true)) return;
    const TFrameSinifi* sinif = &FrameSinifi<TMuavinDefter>();
    auto* m = qobject_cast<TMuavinDefter*>(FrameOrnegi(sinif));
    if (!m) return;
    TFrameKontrol* k = m->FrameKontrol1;
    if (TAnaPencereArayuzu* a = AnaPencere())
        a->FrameGoster(k, true);
    else
        FrameEkranindaGoster(sinif, true, true, false);
    m->HesapAc(HesapKodu, EntegreTipi, TumKayitlar, Baslangic, Bitis);
}

} // namespace DefterEkranlari
