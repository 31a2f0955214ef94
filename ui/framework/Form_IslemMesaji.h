#pragma once
// The small borderless pop-up that tells the user for a moment how an operation ended (saved,
// deleted, carried into the ledger, done, failed, or a text of the caller's). It shows over the
// middle of the main window without taking the focus and hides itself when its time is up; the
// one instance lives for the whole run.
#include "core/lib/KitaplikArayuzleri.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/RenkTipi.h"
#include "ui/framework/OlcekliForm.h"

#include <QPointer>
#include <QString>
#include <cstdint>

class QLabel;
class QTimer;

class TIslemMesaji : public TOlcekliForm, public Kitaplik::TIslemMesajiArayuzu {
    Q_OBJECT
public:
    explicit TIslemMesaji(QWidget* parent = nullptr);

    // Sets the colours and the text for the kind and shows the window for Milisaniye
    // milliseconds; Metin counts only for imtOzel. A call while the window shows replaces the
    // message and starts the full time again.
    void Goster(TIslemMesajituru MesajTuru, const QString& Metin, int32_t Milisaniye) override;

    // The window the pop-up centres on; with none, the primary screen's work area.
    void SetAnaPencere(QWidget* AnaPencere);

    // Places the window over the middle of the main window, kept inside the screen.
    void FormShow();
    // Stops the timer and hides the window.
    void Timer1Timer();

    // What the pop-up currently shows.
    TColor FircaRengi() const;
    TColor KalemRengi() const;
    QString MesajMetni() const;
    int ZamanlayiciAraligi() const;
    bool ZamanlayiciCalisiyor() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    class Sekil;
    class Resim;

    Resim* Image1;
    Sekil* Shape1;
    QLabel* Label1;
    QTimer* Timer1;
    QPointer<QWidget> fAnaPencere;
};
