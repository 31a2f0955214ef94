#pragma once
// Balloon-shaped windows: a rounded body with a pointed tail, cut out with a widget mask, and the
// tip balloon the forms open over a control or at a screen point (icon, bold title, rich text
// body, an OK button when modal).
#include <QColor>
#include <QDialog>
#include <QObject>
#include <QPainterPath>
#include <QPoint>
#include <QPointer>
#include <QPolygon>
#include <stdexcept>

class QLabel;
class QPushButton;
class TvxRtfLabel;

enum TBalloonPosition {
    bpTopLeft,
    bpLeftTop,
    bpTopRight,
    bpRightTop,
    bpBottomLeft,
    bpLeftBottom,
    bpBottomRight,
    bpRightBottom,
    bpNone
};
// The point of the control a tip balloon points at.
enum TNesneBalonPozisyonu { nbpOrta, nbpSolOrta, nbpSagOrta, nbpUstOrta, nbpAltOrta };

class EFormShapeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The body rectangle and the tail (empty for bpNone) of a W x H balloon.
QRect BalonGovdesi(TBalloonPosition Konum, int W, int H, int Elips, int Girinti);
QPolygon BalonKuyrugu(TBalloonPosition Konum, int W, int H, int Elips, int Girinti);
// Body and tail as one outline (winding fill).
QPainterPath BalonYolu(TBalloonPosition Konum, int W, int H, int Elips, int Girinti);

// Gives its window (the owner) the balloon outline and paints the border over it. The owner must
// be a window.
class TFormshape : public QObject {
    Q_OBJECT
public:
    explicit TFormshape(QWidget* Form);
    ~TFormshape() override;

    bool Reshape() const { return fReshape; }
    void SetReshape(bool Deger);
    TBalloonPosition BalloonPosition() const { return fPosition; }
    void SetBalloonPosition(TBalloonPosition Deger);
    int BalloonEllips() const { return fEllips; }
    void SetBalloonEllips(int Deger);
    int BalloonIndent() const { return fIndent; }
    void SetBalloonIndent(int Deger);
    QColor BalloonColor() const { return fBalloonColor; }
    void SetBalloonColor(const QColor& Renk);
    QColor BorderColor() const { return fBorderColor; }
    void SetBorderColor(const QColor& Renk);
    int BorderWidth() const { return fBorderWidth; }
    void SetBorderWidth(int Deger);
    // The whole balloon drags the window.
    bool DragBalloon = false;
    QString Version() const { return QStringLiteral("1.3.0.0"); }

    // Cuts the window to the outline (when Reshape is on).
    void SekliUygula();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Ciz();
    QWidget* fForm;
    bool fReshape = false;
    TBalloonPosition fPosition = bpTopLeft;
    int fEllips = 20;
    int fIndent = 15;
    QColor fBalloonColor = Qt::white;
    QColor fBorderColor = Qt::black;
    int fBorderWidth = 1;
    bool fSekilli = false;
    QPoint fSurukleme;
    bool fSurukleniyor = false;
};

// Where a balloon of the size opens for the point: the tail side and the window's top-left corner.
// It goes above the point when it would pass the screen's bottom and there is room above, to the
// left when it would pass the right edge and there is room on the left.
TBalloonPosition BalonYerlesimi(QPoint Nokta, QSize Boyut, const QRect& Ekran, int Girinti, QPoint& SolUst);
// The point of the control (in its own coordinates) the balloon points at.
QPoint NesneNoktasi(TNesneBalonPozisyonu Pozisyon, QSize Boyut);

class TIpucuBalonu : public QDialog {
    Q_OBJECT
public:
    explicit TIpucuBalonu(QWidget* parent = nullptr);
    ~TIpucuBalonu() override;

    QPointer<QWidget> Nesne;
    TNesneBalonPozisyonu NesneBalonPozisyonu = nbpOrta;
    QPoint Koordinat;

    TFormshape* Shape() const { return fShape; }
    QLabel* Label1() const { return fLabel1; }
    TvxRtfLabel* Label2() const { return fLabel2; }
    QPushButton* Tamam() const { return fTamam; }
    QLabel* Image1() const { return fImage1; }

    void Hazirla(const QString& Baslik, const QString& Metin, bool Modal);
    // The screen point the balloon points at.
    QPoint HedefNokta() const;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    bool event(QEvent* e) override;

private:
    void Yerles();
    TFormshape* fShape;
    QLabel* fImage1;
    QLabel* fLabel1;
    TvxRtfLabel* fLabel2;
    QPushButton* fTamam;
    QWidget* fDugmeler;
    bool fEtkinOldu = false;
};

// Open a tip balloon; a modal one has an OK button and returns when it is closed (nullptr then),
// a modeless one is returned open and frees itself when it closes.
TIpucuBalonu* KontroldeBalonGoster(const QString& Baslik, const QString& Metin, bool Modal,
                                   TNesneBalonPozisyonu Pozisyon, QWidget* Kontrol);
TIpucuBalonu* KoordinattaBalonGoster(const QString& Baslik, const QString& Metin, bool Modal,
                                     QPoint Koordinat);
