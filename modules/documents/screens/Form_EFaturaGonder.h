#pragma once
// The send dialog of a saved e-document: the invoice's UUID, its profile and the recipient's
// e-mail address, sent to the integrator through the e-invoice side's sender while the dialog
// waits. One window for the whole session.
#include "einvoice/integration/EntegratorBaglantisi.h"
#include "modules/documents/screens/ModalPencere.h"

#include <QString>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TcxImageComboBox;

namespace FaturaEkrani {
struct TFaturaEkrani;
}

// What the dialog asks of the e-invoice side: the draft of the UUID sent (or queued) to the
// integrator. Called on a worker thread; InvoiceID of the result is the number the integrator gave.
class IEBelgeGonderici {
public:
    virtual ~IEBelgeGonderici() = default;
    // On the user-interface thread, before Gonder: what the send needs of the database and the
    // settings is read here.
    virtual void Hazirla(const QString& /*UUID*/) {}
    virtual EntegratorBaglantisi::TBasitSonuc Gonder(const QString& UUID, const QString& Eposta,
                                                     const QString& Profil) = 0;
    // On the user-interface thread, after a successful Gonder: the answer is stored here.
    virtual void Sonuclandir(const QString& /*UUID*/, const EntegratorBaglantisi::TBasitSonuc& /*Sonuc*/) {}
    // On the user-interface thread, after Sonuclandir: the sent invoice's final copy shown. A
    // failure here is the view's own and never makes the sent invoice look unsent.
    virtual void SonKopyayiGoster(const QString& /*UUID*/) {}
};
// Not owned; nullptr: none (nothing can be sent).
void EBelgeGondericiAyarla(IEBelgeGonderici* Gonderici);
// The sender made by Yapici at the first EBelgeGonderici (the first send), once.
void EBelgeGondericiYapiciAyarla(IEBelgeGonderici* (*Yapici)());
IEBelgeGonderici* EBelgeGonderici();

class TEFaturaGonder_Sanal : public TModalPencere {
    Q_OBJECT
public:
    explicit TEFaturaGonder_Sanal(QWidget* parent = nullptr);
    ~TEFaturaGonder_Sanal() override;

    // Shows the dialog modally for the document; true when it was sent and the integrator gave it a
    // number, which FaturaNo then holds. Sent without a number (Gonderildi, FaturaNo empty) is false:
    // the document keeps the number it was saved under.
    bool Excecute(const QString& UUID, const QString& Eposta, const QString& Profil);
    // Excecute without showing.
    void Hazirla(const QString& UUID, const QString& Eposta, const QString& Profil);
    // "F2 - Şimdi Gönder": true when sent; a failure is told. The button's command closes the dialog
    // after it, whatever the outcome (the draft stays in the mailbox for a later send).
    bool GonderBasildi();

    QString FaturaNo;
    bool Gonderildi = false;
    QLabel *aUUID, *aBekle;
    TcxImageComboBox* aFaturaProfili;
    QLineEdit* aGonderilecekMail;
    QWidget* lgDugmeler;
    QPushButton *btnGonder, *btnKapat;
    QAction *actSimdiGonder, *actSonraGonder;

private:
    QLabel* fMailEtiketi;
    QString fProfil;
};

TEFaturaGonder_Sanal* EFaturaGonder_SanalOrnegi();

// The send after a save, as the save engine's EBelgeGonder: the dialog for the document's UUID,
// its account's e-mail address and its profile.
bool EBelgeGonder(const FaturaEkrani::TFaturaEkrani& Belge, QString& FaturaNo);
