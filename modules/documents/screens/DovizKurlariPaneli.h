#pragma once
// The main window's side panel "Döviz Kurları": the user picks a date and sees the Central Bank
// bulletin that applies to it. It only shows; nothing of it is written to the database. The
// panel sits folded at the window's right edge and opens to its full width from its tab.
#include <QColor>
#include <QWidget>

class QLabel;
class QPainter;
class QRect;
class QToolButton;
class TcxDateEdit;
class TcxGridTableView;
struct TcxGridCellDrawInfo;

namespace OrtakIslemler {
class TMerkezBankasiDovizKurlari;
}

class TDovizKurlariPaneli : public QWidget {
    Q_OBJECT
public:
    static constexpr int PanelGenisligi = 350;

    explicit TDovizKurlariPaneli(QWidget* Parent = nullptr);

    TcxDateEdit* aTakvim;
    QLabel* aKurTarihBilgiNotu;
    TcxGridTableView* cxDoviz;

    // Downloads the bulletin for the date of aTakvim (on a worker thread, the progress bar and its
    // cancel shown) and fills the grid; a failure is told only by the empty grid's text.
    void DovizKurlariniListele();
    void aTakvimPropertiesEditValueChanged();
    // The panel has opened: loads the rates unless the grid already holds some.
    void dockDovizKurlariVisibleChanged();
    // Tints the four rate columns (buying and selling, currency and banknote apart) and draws the
    // currency's flag before its code.
    void cxDovizCustomDrawCell(TcxGridTableView* Sender, TcxGridCellDrawInfo& Hucre, bool& Bitti);

    bool Acik() const;
    void Ac(bool Acik);
    // The text the empty grid shows (" " until the first refresh).
    QString BosMetin() const;

private:
    void BosMetniAyarla(const QString& Metin);
    QToolButton* fSekme;
    QWidget* fIcerik;
    QLabel* fBosMetin;
};

// The currency's flag (currency numbers 1-19), drawn small and plain into Alan; a grey tag for any
// other number.
void DovizBayragiCiz(QPainter& Tuval, const QRect& Alan, int DovizCinsi);
// The rate columns' background: eight parts the colour the grid chose, one part the column's tint.
QColor DovizHucreRengi(int Sutun, const QColor& Secilen);

// The bulletin's date from a currency's query date (MM/DD/YYYY) as DD.MM.YYYY.
QString KurBultenTarihi(const QString& SorguTarihi);
