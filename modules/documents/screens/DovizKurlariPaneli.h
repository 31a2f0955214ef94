#pragma once
// The main window's side panel "Döviz Kurları": the user picks a date and sees the Central Bank
// bulletin that applies to it. It only shows; nothing of it is written to the database. The
// panel sits folded at the window's right edge and opens to its full width from its tab.
#include <QWidget>

class QLabel;
class QToolButton;
class TcxDateEdit;
class TcxGridTableView;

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

// The bulletin's date from a currency's query date (MM/DD/YYYY) as DD.MM.YYYY.
QString KurBultenTarihi(const QString& SorguTarihi);
