#pragma once
// The screens' command button: a painted button with a picture from a picture list or a built-in
// glyph and a caption under the picture (large styles) or beside it (small styles); reports
// clicks, mouse phases, its caption's accelerator and its command-key role.
#include "ui/controls/KitTipleri.h"
#include "ui/controls/XPControlButton.h"

#include <QEvent>
#include <QList>
#include <QPixmap>
#include <QWidget>
#include <functional>

class TAyar;

enum TMenuDugmeStili : uint8_t { md_BuyukDugme, md_KucukDugme, md_BuyukResimDugme, md_KucukResimDugme };
enum TDugmeIslem : uint8_t { isBasildi, isBirakildi, isUzerinde, isDisarida };

// Message 1155: wParam is a TTus ordinal; the button with that role is pressed.
inline constexpr int WM_MENUDUGME_TUS = 1155;
class TMenuDugmeTusOlayi : public QEvent {
public:
    explicit TMenuDugmeTusOlayi(TTus tus) : QEvent(Type(QEvent::User + WM_MENUDUGME_TUS)), Tus(tus) {}
    TTus Tus;
};

// A list of equally sized pictures (the shared image list of the screens).
struct TResimDizisi {
    QSize Boyut;
    QList<QPixmap> Resimler;
};

class TMenuDugme : public QWidget {
    Q_OBJECT
public:
    explicit TMenuDugme(QWidget* parent = nullptr);

    QString Metin() const { return fMetin; }
    void SetMetin(const QString& Value);
    QString SadeMetin;
    QChar Karakter() const { return fKarakter; }
    int KarakterNo() const { return fKarakterNo; }
    TMenuDugmeStili Stil() const { return fStil; }
    void SetStil(TMenuDugmeStili Value);
    const TResimDizisi* ResimListesi() const { return fResimListesi; }
    void SetResimListesi(const TResimDizisi* Value);
    int Resim1Normal = -1, Resim2Aktif = -1, Resim3Basili = -1, Resim4Kullanilmayan = -1;
    bool ResimCercevesi = false;
    int Cerceve = 0;
    TYaziTipi YaziTipi;
    TColor Renk = 0xC0C0C0;
    TDugmeResmi OtomatikDugmeResmi() const { return fOtomatikDugmeResmi; }
    void SetOtomatikDugmeResmi(TDugmeResmi Value);
    TTus Tus = tuYok;
    void SetAyar(const TAyar* Value);

    std::function<void(TMenuDugme*)> OnBasildi;
    std::function<void(TMenuDugme*)> OnBasildiCtrl;
    std::function<void(TMenuDugme*)> OnDisaridaBasildi;
    std::function<void(TMenuDugme*, TDugmeIslem)> OnIslem;

    int Durum() const { return fDurum; } // 0 normal, 1 hot, 2 pressed, 4 released outside

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    bool event(QEvent*) override;

private:
    QString fMetin;
    TMenuDugmeStili fStil = md_BuyukResimDugme;
    const TResimDizisi* fResimListesi = nullptr;
    int fDurum = 0;
    QChar fKarakter;
    int fKarakterNo = -1;
    int fKisayol = 0;
    TDugmeResmi fOtomatikDugmeResmi = dr_Yok;
    const TAyar* fAyar = nullptr;
    QStringList satirlar(const QFontMetrics& fm) const;
};
