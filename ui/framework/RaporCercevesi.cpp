/*
 * Common ground for report screens: message and permission helpers, value and colour helpers for
 * cells, and the frame that ties a filter band to a grid. The frame's constructor hooks the band's
 * change event, so a changed criterion either repaints the grid or empties it, and code editors
 * bound through the frame empty it too. A screen builds its columns through the frame and loads
 * its rows; the list of a file-type column can then be built from the values found in the grid.
 */
#include "ui/framework/RaporCercevesi.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "platform/ui/Editors.h"
#include "platform/ui/FlowLayout.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/VxDateEdit.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace RaporCercevesi {

// The session's pointer is dereferenced as it stands, so a firm database must be open before this
// is called.
fb::Database& Veritabani() {
    return *Kitaplik::Oturum().FirmaVeritabani;
}

void Uyari(const QString& Metin, const QString& Baslik, Kitaplik::TMesajResmi Resim) {
    using namespace Kitaplik;
    EkranArayuzu().MesajPenceresi(Variant(Metin), Baslik, Resim, TMesajDugmeleri{dgTamam}, dgTamam, nullptr);
}

// Only an explicit "Evet" gives true; VarsayilanEvet just picks which of the two buttons is the
// default one.
bool Soru(const QString& Metin, const QString& Baslik, bool VarsayilanEvet, Kitaplik::TMesajResmi Resim) {
    using namespace Kitaplik;
    return EkranArayuzu().MesajPenceresi(Variant(Metin), Baslik, Resim, TMesajDugmeleri{dgEvet, dgHayir},
                                         VarsayilanEvet ? dgEvet : dgHayir, nullptr) == dgEvet;
}

// The rights check answers true when the right is missing, hence the negation. With no rights
// loaded it is not asked and the answer is true.
bool Yetkili(YetkiKontrol::TYetkiTuru Tur, const QString& Ekran) {
    return !YetkiKontrol::YetkilerYuklendi() || !YetkiKontrol::KomutYetkisiKontrolEt(Tur, Ekran, true);
}

// Each channel is averaged with integer division: (255,0,0) and (0,0,0) give (127,0,0). Alpha is
// not carried over, so the result is opaque.
QColor OrtaRenk(const QColor& A, const QColor& B) {
    return QColor((A.red() + B.red()) / 2, (A.green() + B.green()) / 2, (A.blue() + B.blue()) / 2);
}

Variant TutarHucresi(Currency Tutar) {
    return Tutar == Currency() ? Variant::null() : Variant(Tutar);
}

TRaporCercevesi::TRaporCercevesi(const QString& Baslik, const QString& RaporAdi,
                                 const TFrameKomutlari& Komutlar, QWidget* Parent)
    : TFiltreliCerceve({.Baslikli = false, .Bantli = true, .OtomatikGonder = true, .EnterAcar = true}, Baslik,
                       RaporAdi, Komutlar, Parent) {
    // Rows stay valid for fdCiz, so a repaint is enough; another kind of change empties the grid,
    // so that old rows do not stand under new criteria.
    Bant().OnDegisti = [this](MurvaExpress::TFiltreDegisimi Ne) {
        if (Ne == MurvaExpress::fdCiz)
            Grid()->update();
        else
            Temizle();
    };
}

// The handlers hold a reference to the caller's pointer, so the label may be created after this
// call, but the pointer itself must be a member that outlives the editor.
void TRaporCercevesi::CariSecimiBagla(KodGirisi::TvxKodEdit* Kod, TcxLabel* const& Unvan) {
    Kod->OnExit = [Kod, &Unvan](KodGirisi::TvxKodEdit*) { KodGirisi::CariKoduKontrolEt(Kod, Unvan, {}); };
    Kod->Properties()->OnButtonClick = [Kod, &Unvan](TcxCustomEdit*, int) {
        Kitaplik::TCariKaydi k;
        KodGirisi::CariKoduListedenSec(Kod, Unvan, k);
    };
    Kod->Properties()->OnChange = [this](TcxCustomEdit*) { Temizle(); };
}

QList<TcxGridColumn*> TRaporCercevesi::SutunlariKur(std::span<const MurvaExpress::TListeSutunu> Sutunlar) {
    return MurvaExpress::SutunlariKur(Grid(), Sutunlar, {.Onek = QStringLiteral(""), .EnAzGenislik = 0});
}

QList<TcxGridColumn*>
TRaporCercevesi::NumaraliSutunlariKur(std::span<const MurvaExpress::TNumaraliSutunlar> Sutunlar) {
    return MurvaExpress::NumaraliSutunlariKur(Grid(), Sutunlar,
                                              {.Onek = QStringLiteral(""), .EnAzGenislik = 0});
}

void TRaporCercevesi::AltToplam(TcxGridColumn* Sutun, TcxSummaryKind Tur, const QString& Bicim) {
    Grid()->AddFooterSummary(Sutun, Tur, Bicim);
}

// Call it after the rows are loaded, since the items come from the records present at that moment.
void DosyaTurleriniDoldur(TcxGridColumn* Sutun, TcxImageComboBoxProperties& Liste) {
    Liste.Items.clear();
    Liste.Images.clear();
    TcxGridTableView* g = Sutun->GridView();
    const QMimeDatabase mime;
    QStringList uzantilar;
    for (int k = 0; k < g->RecordCount(); ++k) {
        const QString u = g->Value(k, Sutun->Index()).toString().trimmed();
        // Case is ignored, so ".pdf" and ".PDF" share one item, whose value is the spelling met
        // first. Blank cells make no item.
        if (u.isEmpty() || uzantilar.contains(u, Qt::CaseInsensitive)) continue;
        uzantilar << u;
        // By the name alone, as a plain file: the bytes are never looked at here.
        const QMimeType tur =
            mime.mimeTypeForFile(QStringLiteral("dosya") + u, QMimeDatabase::MatchExtension);
        // The type's own theme icon is tried first, then its generic one; with neither, the item
        // keeps picture index -1.
        QIcon simge;
        if (!tur.isDefault())
            simge = QIcon::fromTheme(tur.iconName(), QIcon::fromTheme(tur.genericIconName()));
        int resim = -1;
        if (!simge.isNull()) {
            // The size before the append is the position the new icon takes.
            resim = int(Liste.Images.size());
            Liste.Images << simge;
        }
        Liste.Add(tur.isDefault() || tur.comment().isEmpty() ? u : tur.comment(), Variant(u), resim);
    }
    Liste.DefaultDescription.clear();
    Sutun->SetProperties(&Liste);
    Sutun->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    g->update();
}

} // namespace RaporCercevesi
