#pragma once
// The virtual register's till "Sanal Yazarkasadan Barkodlu Satış": a barcode typed or scanned and
// ended with Enter counts one sale in the register's memory, which the memo below shows.
#include <QDialog>

class QLineEdit;
class QPlainTextEdit;

class TYazarKasa_SanalSatis_Sanal : public QDialog {
    Q_OBJECT
public:
    explicit TYazarKasa_SanalSatis_Sanal(QWidget* parent = nullptr);
    QLineEdit* Edit1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    void HafizayiGoster();
    void Okut();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

TYazarKasa_SanalSatis_Sanal* YazarKasa_SanalSatis_SanalOrnegi();
