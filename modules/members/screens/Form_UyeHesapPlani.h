#pragma once
// The association's chart of accounts "HESAP PLANI": listed and searched, a sub-account picked for
// the business book, accounts added, renamed and deleted under the business book's rights, and the
// standard chart written on request.
#include <QDialog>

#include <QString>

class QLineEdit;
class QPushButton;
class TcxGridTableView;

class TUye_Defter_HesapPlani_Sanal : public QDialog {
    Q_OBJECT
public:
    explicit TUye_Defter_HesapPlani_Sanal(QWidget* parent = nullptr);
    // Lists the chart for the text and shows it; true when a sub-account was picked.
    bool Execute(const QString& Aranan);
    void HesapPlaniniListele(const QString& Aranan);
    bool Sec();
    bool Ekle(const QString& Kod, const QString& Adi);
    bool Duzelt(const QString& Adi);
    bool Sil();
    void StandartPlaniOlustur();

    QString HesapKodu, HesapAdi;
    TcxGridTableView* Grid() const { return fGrid; }
    QLineEdit* aAranan() const { return fAranan; }

private:
    QString OdakKodu() const;
    TcxGridTableView* fGrid;
    QLineEdit* fAranan;
    QPushButton *fEkle, *fDuzelt, *fSil;
};

TUye_Defter_HesapPlani_Sanal* Uye_Defter_HesapPlani_SanalOrnegi();
