#pragma once
// What the account's detail entry dialogs share: a form of captioned editors in groups with
// "&Kaydet" (check, then close with true) and "&İptal".
#include <QDialog>
#include <QMap>
#include <functional>

class QFormLayout;
class QVBoxLayout;
class TcxCustomEdit;

class TCariDetayDiyalogu : public QDialog {
    Q_OBJECT
public:
    explicit TCariDetayDiyalogu(const QString& Baslik, QWidget* parent = nullptr);
    TcxCustomEdit* Editor(const QString& Ad) const { return fEditorler.value(Ad); }
    // Every editor emptied.
    void Temizle();
    // Shows modally; true when "&Kaydet" passed the checks.
    bool Goster();

protected:
    QFormLayout* Grup(const QString& Baslik);
    TcxCustomEdit* Ekle(QFormLayout* Grup, const QString& Ad, const QString& Baslik, TcxCustomEdit* Editor);
    // The checks of "&Kaydet" (the first missing value reported).
    virtual bool Kontrol() = 0;
    bool Zorunlu(const QString& Ad, const QString& AlanAdi);

private:
    QVBoxLayout* fAna;
    QMap<QString, TcxCustomEdit*> fEditorler;
};
