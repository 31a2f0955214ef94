#pragma once
// The program's one message box: every question, warning and notice the screens put before the
// user, with a picture, a set of buttons, a default button and optional detail lines. The dialog
// is created on the first message and reused for every later one.
#include "core/lib/KitaplikEkranArayuzu.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>

class QLabel;
class QPushButton;
class QTextEdit;

using Kitaplik::TMesajDugmeleri;
using Kitaplik::TMesajDugmesi;
using Kitaplik::TMesajResmi;
using enum Kitaplik::TMesajResmi;
using enum Kitaplik::TMesajDugmesi;

class TMesajFormu_Sanal : public QDialog {
    Q_OBJECT
public:
    explicit TMesajFormu_Sanal(QWidget* parent = nullptr);
    ~TMesajFormu_Sanal() override;

    // Shows the message modally and answers the button pressed (dgTanimsiz: closed without one).
    TMesajDugmesi Execute(const QString& MesajMetni, const QString& Baslik, TMesajResmi Resim,
                          const TMesajDugmeleri& Dugme, TMesajDugmesi AktifDugme,
                          const QStringList* MesajDetayi);

    TMesajDugmeleri mfDugmeler;
    TMesajDugmesi mfAktifDugme = dgTanimsiz;
    TMesajDugmesi mfBasilanDugme = dgTanimsiz;
    TMesajResmi mfResimler = mrTamam1;
    QString SesKlasoru;
    bool Ses = false;

    // The button of a result value (nullptr for dgTanimsiz), the text label and the detail box.
    QPushButton* Dugme(TMesajDugmesi d) const;
    QLabel* Metin() const { return fMetin; }
    QTextEdit* MesajKutusu() const { return fMesajKutusu; }
    // The sound file of a picture kind (empty: none), in the sound folder.
    QString SesDosyasi(TMesajResmi Resim) const;

    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();
    void Bas(TMesajDugmesi d);

    QLabel* fResim;
    QLabel* fMetin;
    QTextEdit* fMesajKutusu;
    std::array<QPushButton*, 9> fDugmeler{};
};

// The live dialog, created on first use; its destruction clears the instance.
TMesajFormu_Sanal* MesajFormu();

// The message box: Mesaj as text (Null gives an empty text); a yes/no question without a default
// focuses "Hayır", a lone "Tamam" focuses "Tamam".
TMesajDugmesi MesajPenceresi(const Variant& Mesaj, const QString& Baslik, TMesajResmi Resim,
                             const TMesajDugmeleri& Dugmeler, TMesajDugmesi AktifDugme = dgTanimsiz,
                             const QStringList* MesajDetayi = nullptr);
