#pragma once
// The shape the current-account report screens share: a work-area screen with its command
// component, a row of filter groups over a read-only grid filled from the engine's rows, the grid
// printed by the command component with the screen's report variables, and a drill-down from a
// row.
#include "core/lib/KitaplikEkranArayuzu.h"
#include "platform/types/Variant.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/YetkiKontrol.h"

#include <QColor>
#include <QMap>
#include <QString>
#include <functional>
#include <span>

class QAction;
class TcxImageComboBoxProperties;
class QGroupBox;
class QFormLayout;
class QHBoxLayout;
namespace fb {
class Database;
}

namespace CariRaporEkranlari {

// The open firm-year database.
fb::Database& Veritabani();

// The message box's warning ("DİKKAT !") and a yes/no question answering true for "Evet"; a
// message whose rule names another picture (the problem, the danger) is shown with it.
void Uyari(const QString& Metin, const QString& Baslik = QStringLiteral("DİKKAT !"),
           Kitaplik::TMesajResmi Resim = Kitaplik::mrDikkat1);
bool Soru(const QString& Metin, const QString& Baslik, bool VarsayilanEvet = false,
          Kitaplik::TMesajResmi Resim = Kitaplik::mrSoru);
// Whether the user holds the right on the screen; a missing right is told in the message box.
// Actions of a screen that write outside its generic commands ask it when they run.
bool Yetkili(YetkiKontrol::TYetkiTuru Tur, const QString& Ekran);
// The screen's "Yardım Videosu" action (actVideo): opens the help video the session settings give
// for the screen's title, the way the vouchers read theirs.
QAction* YardimVideosuEylemi(QWidget* Ekran, const QString& EkranBasligi);

// A colour halfway between two (upper accounts of the charts are drawn halfway to red or blue).
QColor OrtaRenk(const QColor& A, const QColor& B);

// The currency and document-currency columns of the kit's lists.
using KavData::BelgeParaSutunu;
using KavData::DovizCinsiSutunu;

// The stored files' "DOSYA TÜRÜ" column: one item per extension in its cells (".pdf"), shown
// with the desktop's icon and type name for a plain file of that type, or the extension itself
// when the desktop names none. Liste belongs to the screen and is refilled on every call.
void DosyaTurleriniDoldur(TcxGridColumn* Sutun, TcxImageComboBoxProperties& Liste);

class TCariRaporCercevesi : public TOlcekliFrame {
    Q_OBJECT
public:
    TCariRaporCercevesi(const QString& Baslik, const QString& RaporAdi, const TFrameKomutlari& Komutlar,
                        QWidget* Parent = nullptr);

    TFrameKontrol* FrameKontrol1 = nullptr;
    TcxGridTableView* Grid() const { return fGrid; }

    // A captioned group of filter editors in the row above the grid.
    QFormLayout* FiltreGrubu(const QString& Baslik);
    // A column; Tur is the value type ("String", "Currency", "Float", "Integer", "Date").
    TcxGridColumn* Sutun(const QString& Ad, const QString& Baslik, const QString& Tur, bool Gorunur = true,
                         const QString& Bicim = QString(), int Bant = -1);
    void AltToplam(TcxGridColumn* Sutun, TcxSummaryKind Tur = skSum, const QString& Bicim = ParaBicimi);
    // The declared columns, each named after its field, in order.
    QList<TcxGridColumn*> SutunlariKur(std::span<const MurvaExpress::TListeSutunu> Sutunlar);
    template <class F, size_t N>
    QList<TcxGridColumn*> SutunlariKur(F& Cerceve, const MurvaExpress::TUyeSutunu<F> (&Sutunlar)[N]) {
        return MurvaExpress::SutunlariKur(Cerceve, fGrid, Sutunlar,
                                          {.Onek = QStringLiteral(""), .EnAzGenislik = 0});
    }
    // The declared runs of numbered columns, each named after its field, in order.
    QList<TcxGridColumn*> NumaraliSutunlariKur(std::span<const MurvaExpress::TNumaraliSutunlar> Sutunlar);
    // Empties the grid (a filter changed).
    void Temizle();
    int SatirEkle();
    void Yaz(int Satir, TcxGridColumn* Sutun, const Variant& Deger);
    // The focused record's value of the column; Null when there is none.
    Variant Odaktaki(TcxGridColumn* Sutun) const;
    int OdaktakiSatir() const;

    // The report variables the print gets.
    std::function<QMap<QString, Variant>()> RaporDegiskenleri;
    // A double click or Enter on a row.
    std::function<void()> SatirAc;

    inline static const QString ParaBicimi = QStringLiteral(",0.00;-,0.00");

protected:
    bool eventFilter(QObject* Nesne, QEvent* Olay) override;

private:
    QHBoxLayout* fFiltreler = nullptr;
    TcxGridTableView* fGrid = nullptr;
};

} // namespace CariRaporEkranlari
