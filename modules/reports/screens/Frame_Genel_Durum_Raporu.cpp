#include "modules/reports/screens/Frame_Genel_Durum_Raporu.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "modules/reports/screens/ListeBaskisi.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/VxDateEdit.h"

#include <QDate>
#include <QFont>
#include <QPainter>

using namespace CariRaporEkranlari;
using namespace GenelDurumRaporu;

TFinans_Genel_Durum_Raporu::TFinans_Genel_Durum_Raporu(QWidget* Parent)
    : TCariRaporCercevesi(QStringLiteral("GENEL DURUM RAPORU"), QStringLiteral("Genel Durum RaporuYeni"),
                          TFrameKomutlari{fkHazirla, fkYazdir}, Parent) {
    setObjectName(QStringLiteral("TFinans_Genel_Durum_Raporu"));
    using T = TFinans_Genel_Durum_Raporu;
    static constexpr TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aTarih2,
         .Grup = u"",
         .Baslik = u"Durum Tarihi ",
         .Ad = "aTarih2",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aTarih2->SetDate(TDateTime::fromQDate(QDate::currentDate())); }},
        {.Uye = &T::aOrjinalDoviz,
         .Grup = u"",
         .Baslik = u"Rapor Tipi ",
         .Ad = "aOrjinalDoviz",
         .Degisince = fdYok,
         .Hazirla =
             [](T& e) {
                 KavData::BelgeParaTuruKutusuDoldur(e.aOrjinalDoviz);
                 e.aOrjinalDoviz->SetItemIndex(0);
             }},
    };
    FiltreBandiKur(*this, kKriterler);

    const int sol = Grid()->AddBand(QStringLiteral("MECUTLAR"));
    const int sag = Grid()->AddBand(QStringLiteral("BORÇLAR"));
    // A zero amount leaves its cell empty.
    const QString para = QStringLiteral(",0.00;-,0.00;''");
    const auto sutunlar = [&](const char* Onek, int Bant, TcxGridColumn*& A, TcxGridColumn*& T,
                              TcxGridColumn*& D) {
        const QString o = QLatin1String(Onek);
        A = Sutun(o + QStringLiteral("_ACIKLAMA"), QStringLiteral("Açıklama"), QStringLiteral("String"), true,
                  QString(), Bant);
        T = Sutun(o + QStringLiteral("_TUTAR"), QStringLiteral("Tutar"), QStringLiteral("Currency"), true,
                  para, Bant);
        D = Sutun(o + QStringLiteral("_DOVIZ"), QStringLiteral("Döviz Tutar"), QStringLiteral("Currency"),
                  false, para, Bant);
        A->SetWidth(300);
        T->SetWidth(130);
        D->SetWidth(130);
    };
    sutunlar("SOL", sol, grSolAciklama, grSolTutar, grSolDoviz);
    sutunlar("SAG", sag, grSagAciklama, grSagTutar, grSagDoviz);
    grListeSeviye =
        Sutun(QStringLiteral("SEVIYE"), QStringLiteral("Seviye"), QStringLiteral("Integer"), false);
    Grid()->AllowSorting = false;
    Grid()->AllowGrouping = false;
    Grid()->OnCustomDrawCell = [this](TcxGridTableView*, TcxGridCellDrawInfo& Hucre, bool&) {
        if (Hucre.RecordIndex < 0 || !Hucre.Canvas) return;
        if (Grid()->Value(Hucre.RecordIndex, grListeSeviye->Index()).toInt() != 1) return;
        QFont yazi = Hucre.Canvas->font();
        yazi.setBold(true);
        Hucre.Canvas->setFont(yazi);
    };

    aTarih2->Properties()->OnChange = [this](TcxCustomEdit*) { Temizle(); };
    connect(aOrjinalDoviz, &TcxCustomEdit::editValueChanged, this, [this] { TutarSutunlari(); });
    FrameKontrol1->AktifKontrol = aTarih2;
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    // The grid as shown; without a design file, as the built-in list under the screen's title.
    ListeBaskisi::Bagla(*this, {});
    CariRaporEkranlari::YardimVideosuEylemi(this, FrameKontrol1->Baslik)
        ->setProperty("Category", QStringLiteral("Diğer İşlemler"));
}

void TFinans_Genel_Durum_Raporu::TutarSutunlari() {
    const bool doviz = aOrjinalDoviz->ItemIndex() == 1;
    grSolTutar->SetVisible(!doviz);
    grSagTutar->SetVisible(!doviz);
    grSolDoviz->SetVisible(doviz);
    grSagDoviz->SetVisible(doviz);
}

void TFinans_Genel_Durum_Raporu::Hazirla() {
    if (aTarih2->Date().toQDate().isNull()) aTarih2->SetDate(TDateTime::fromQDate(QDate::currentDate()));
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Hazırlanıyor..."), false);
    const std::vector<TSatir> satirlar =
        GenelDurumRaporu::Satirlar(GenelDurumRaporu::Hesapla(Veritabani(), aTarih2->Date().toQDate()));
    Grid()->BeginUpdate();
    Temizle();
    for (const TSatir& s : satirlar) {
        const int r = SatirEkle();
        Yaz(r, grSolAciklama, Variant(s.SolAciklama));
        Yaz(r, grSolTutar, Variant(s.Sol.Yerel));
        Yaz(r, grSolDoviz, Variant(s.Sol.Doviz));
        Yaz(r, grSagAciklama, Variant(s.SagAciklama));
        Yaz(r, grSagTutar, Variant(s.Sag.Yerel));
        Yaz(r, grSagDoviz, Variant(s.Sag.Doviz));
        Yaz(r, grListeSeviye, Variant(s.Seviye));
    }
    Grid()->EndUpdate();
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
}
