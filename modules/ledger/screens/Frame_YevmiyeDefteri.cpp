/*
 * Shows the journal of a period as a read-only, printable grid in which header rows stand out and
 * faulty rows raise a warning. Preparing passes the date range and the approval choice to
 * YevmiyeDefteri::Hazirla, keeps the result in fDefter and copies its rows into the grid. Drawing
 * and double click then work from hidden cells of the focused or drawn row, so these columns have
 * to be filled although the user does not see them.
 */
#include "modules/ledger/screens/Frame_YevmiyeDefteri.h"

#include "core/lib/Numaralandirmalar.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "modules/ledger/screens/DefterEkranlari.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/VxTarihAraligi.h"
#include "ui/framework/cxGridUtils.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTableView>
#include <QVBoxLayout>

using namespace MurvaExpress;
using namespace DefterEkranlari;

// Builds the filter band, the grid and its handlers. The column members are set by SutunlariKur,
// so the code that uses them directly comes after that call.
TYevmiye_Defteri::TYevmiye_Defteri(QWidget* parent) : TOlcekliFrame(parent) {
    setObjectName(QStringLiteral("Yevmiye_Defteri"));
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->setObjectName(QStringLiteral("FrameKontrol1"));
    FrameKontrol1->Baslik = QStringLiteral("YEVMİYE DEFTERİ");
    FrameKontrol1->RaporAdi = QStringLiteral("Yevmiye Defteri");
    FrameKontrol1->Komutlar = {fkHazirla, fkYazdir};
    // A reference, not a copy: the settings changed here and the control assigned near the end
    // must reach the frame control's own object.
    auto& y = FrameKontrol1->YazdirmaAyarlari;
    y.OtomatikYazdir = y.OtomatikDirektYazdir = y.OtomatikGonder = y.OtomatikEPosta = true;

    auto* ana = new QVBoxLayout(this);
    auto* bant = new QHBoxLayout;
    ana->addLayout(bant);
    aTarih = TarihAraligiGrubu(this, bant);
    bant->addWidget(new QLabel(QStringLiteral("Kullancı Onayı"), this));
    aEntegreTipi = OnaySecimi(this);
    bant->addWidget(aEntegreTipi);
    bant->addStretch();

    cxGrid1 = new TcxGrid(this);
    grYevmiyeKaydi = cxGrid1->CreateView<TcxGridTableView>(QStringLiteral("grYevmiyeKaydi"));
    TcxGridTableView* v = grYevmiyeKaydi;
    using T = TYevmiye_Defteri;
    static constexpr TUyeSutunu<T> kSutunlar[] = {
        {&T::grYevmiyeKaydiHESAP_KODU,
         {.Alan = "HESAP_KODU", .Baslik = u"HESAP KODU", .Genislik = 110, .Toplam = skCount}},
        {&T::grYevmiyeKaydiHESAP_ADI, {.Alan = "HESAP_ADI", .Baslik = u"HESAP ADI", .Genislik = 220}},
        {&T::grYevmiyeKaydiACIKLAMA, {.Alan = "ACIKLAMA", .Baslik = u"AÇIKLAMA", .Genislik = 320}},
        {&T::grYevmiyeKaydiBORC, TutarSutunu("BORC", u"BORÇ", 100)},
        {&T::grYevmiyeKaydiALACAK, TutarSutunu("ALACAK", u"ALACAK", 100)},
        {&T::grYevmiyeKaydiDURUM,
         {.Alan = "DURUM", .Baslik = u"HATA DURUMU", .Gorunur = false, .Genislik = 130}},
        {&T::grYevmiyeKaydiISLEM_ID,
         {.Alan = "ISLEM_ID", .Baslik = u"ISLEM_ID", .Tur = "Integer", .Gorunur = false, .Genislik = 90}},
        {&T::grYevmiyeKaydiSATIRCINSI,
         {.Alan = "SATIRCINSI", .Baslik = u"SATIRCINSI", .Tur = "Integer", .Gorunur = false, .Genislik = 90}},
        {&T::grYevmiyeKaydiBASLIKSATIRI,
         {.Alan = "BASLIKSATIRI",
          .Baslik = u"BASLIKSATIRI",
          .Tur = "Integer",
          .Gorunur = false,
          .Genislik = 90}},
        {&T::grYevmiyeKaydiISLEM_TURU,
         {.Alan = "ISLEM_TURU", .Baslik = u"ISLEM_TURU", .Tur = "Integer", .Gorunur = false, .Genislik = 90}},
    };
    SutunlariKur(*this, v, kSutunlar);
    // Numbers from 0 to 137 are shown as the name of the transaction kind, anything else as blank;
    // the stored number stays usable for opening the document.
    grYevmiyeKaydiISLEM_TURU->OnGetDisplayText = [](TcxGridColumn*, int, QString& Metin) {
        bool ok = false;
        const int t = Metin.toInt(&ok);
        Metin = ok && t >= 0 && t <= 137 ? IslemKoduMetni(TIslemKodlari(t)) : QString();
    };
    v->SetEditing(false);
    // Sets off the rows whose BASLIKSATIRI is 1 with a greyer background and bold text; other rows
    // keep the grid's normal drawing. The index is tested first because a negative one has no cell
    // to read.
    v->OnCustomDrawCell = [this](TcxGridTableView*, TcxGridCellDrawInfo& Hucre, bool& Bitti) {
        if (Hucre.RecordIndex < 0 || GridHucreTamsayi(grYevmiyeKaydiBASLIKSATIRI, Hucre.RecordIndex) != 1)
            return;
        // An invalid colour means none was set for the cell, so white serves as the base to mix
        // the grey into.
        const QColor zemin = Hucre.BrushColor.isValid() ? Hucre.BrushColor : QColor(Qt::white);
        Hucre.BrushColor = OrtaRenk(zemin, QColor(0xC0, 0xC0, 0xC0));
        KalinYaz(Hucre, Bitti);
    };
    // Opens the document of the focused row, using the two hidden cells for its id and kind.
    v->OnDblClick = [this](TcxGridTableView*) {
        const int k = grYevmiyeKaydi->FocusedRecordIndex();
        if (k < 0) return;
        BelgeAcici::SatirBelgesiniAc(GridHucreTamsayi(grYevmiyeKaydiISLEM_ID, k),
                                     GridHucreTamsayi(grYevmiyeKaydiISLEM_TURU, k), grYevmiyeKaydi);
    };
    ana->addWidget(cxGrid1, 1);
    // The print settings need the grid's widget, which exists only once the view has been created.
    y.cxControl = v->Site();

    FrameKontrol1->OnKomutHazirla = [this](QObject*) { FrameKontrol1KomutHazirla(); };
}

// Rebuilds the journal from the current filters. Without a database it leaves the grid and fDefter
// as they were.
void TYevmiye_Defteri::FrameKontrol1KomutHazirla() {
    if (!Veritabani()) return;
    YevmiyeDefteri::TYevmiyeDefteriSecenekleri s;
    s.Tarih1 = aTarih->GetBaslangic();
    s.Tarih2 = aTarih->GetBitis();
    s.KullaniciOnayi = aEntegreTipi->EditValue().toString();
    {
        // The block limits the TKumSaati object to loading and filling, so it is gone before a
        // warning can open.
        TKumSaati k(QStringLiteral("Yevmiye Defteri Hazırlanıyor..."));
        // Kept in the member because the error count and message are still needed after the grid
        // is filled.
        fDefter = YevmiyeDefteri::Hazirla(s);
        TcxGridTableView* v = grYevmiyeKaydi;
        v->BeginUpdate();
        v->SetRecordCount(0);
        for (const YevmiyeDefteri::TYevmiyeDefteriSatiri& r : fDefter.Satirlar) {
            const int i = v->AppendRecord();
            GridHucreYaz(grYevmiyeKaydiHESAP_KODU, i, Variant(r.HESAP_KODU));
            GridHucreYaz(grYevmiyeKaydiHESAP_ADI, i, Variant(r.HESAP_ADI));
            GridHucreYaz(grYevmiyeKaydiACIKLAMA, i, Variant(r.ACIKLAMA));
            GridHucreYaz(grYevmiyeKaydiBORC, i, Variant(r.BORC));
            GridHucreYaz(grYevmiyeKaydiALACAK, i, Variant(r.ALACAK));
            GridHucreYaz(grYevmiyeKaydiDURUM, i, Variant(r.DURUM));
            GridHucreYaz(grYevmiyeKaydiSATIRCINSI, i, Variant(r.SATIRCINSI));
            GridHucreYaz(grYevmiyeKaydiBASLIKSATIRI, i, Variant(r.BASLIKSATIRI));
            GridHucreYaz(grYevmiyeKaydiISLEM_TURU, i, Variant(r.ISLEM_TURU));
            GridHucreYaz(grYevmiyeKaydiISLEM_ID, i, Variant(r.ISLEM_ID));
        }
        v->EndUpdate();
        // Puts the focus on the first row, so a row is selected right away; an empty journal has
        // no row 0 to focus.
        if (v->RecordCount() > 0) v->SetFocusedRecordIndex(0);
    }
    // The error column is visible only while there is something to report. It is set in both
    // branches, so a clean period hides it again after a faulty one.
    if (fDefter.HataliSatirSayisi == 0) {
        grYevmiyeKaydiDURUM->SetVisible(false);
    } else {
        Bildir(fDefter.HataMesaji(), QStringLiteral("HATALI KAYITLAR VAR"), Kitaplik::mrTehlike);
        grYevmiyeKaydiDURUM->SetVisible(true);
    }
}
