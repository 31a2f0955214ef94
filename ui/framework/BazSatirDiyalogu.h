#pragma once
// The kit's one base of the small entry dialogs of a row (an account's address, contact and
// guarantee, a chart account): captioned editors, in groups or in one form, over the save button
// ("&Kaydet" unless the dialog names its own) and "&İptal". The save posts the editors, runs the
// dialog's check (which may write the row) and closes with true when it passes.
#include <QDialog>
#include <QMap>
#include <functional>

class QFormLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class TcxCustomEdit;
class TcxLabel;

struct TSatirDiyaloguDugmeleri {
    QString KaydetBasligi = QStringLiteral("&Kaydet");
    QString KaydetAdi = QStringLiteral("btnKaydet");
    // "&İptal" may become the default button when it has the focus (a dialog of its own kind).
    bool IptalVarsayilanOlabilir = false;
};

class TBazSatirDiyalogu : public QDialog {
    Q_OBJECT
public:
    explicit TBazSatirDiyalogu(const QString& Baslik, QWidget* parent = nullptr,
                               const TSatirDiyaloguDugmeleri& Dugmeler = {});
    TcxCustomEdit* Editor(const QString& Ad) const { return fEditorler.value(Ad); }
    QPushButton* KaydetDugmesi() const { return fKaydet; }
    // Every editor emptied.
    void Temizle();
    // Shows modally; true when the save passed the checks.
    bool Goster();
    // The save button's step: the editors posted, then the check; closes with true when it passes.
    void KaydetBasildi();

protected:
    // A group of captioned editors, or the one form without a frame, above the buttons.
    QFormLayout* Grup(const QString& Baslik);
    QFormLayout* Form();
    TcxCustomEdit* Ekle(QFormLayout* Grup, const QString& Ad, const QString& Baslik, TcxCustomEdit* Editor);
    // The name line under the editor before it (the title or name its code is checked to), without a
    // caption of its own; not one of the editors: Temizle and the save leave it.
    TcxLabel* AdSatiri(QFormLayout* Grup, const QString& Ad = {});
    // A caption in bold across the group (what the chosen kind means), set by the dialog as it goes.
    QLabel* BaslikSatiri(QFormLayout* Grup, const QString& Ad);
    // The checks of the save (the first missing value reported); a dialog that writes its row
    // itself does it here and returns whether it was written.
    virtual bool Kontrol() = 0;
    bool Zorunlu(const QString& Ad, const QString& AlanAdi);

private:
    QVBoxLayout* fAna;
    QPushButton* fKaydet;
    QMap<QString, TcxCustomEdit*> fEditorler;
};
