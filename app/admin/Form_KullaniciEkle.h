#pragma once
// The user dialog of the administration panel: adds a user or edits the current one.
#include "core/schema/YonetimIslemleri.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fb {
class Database;
}

class TKullaniciEkle : public QDialog {
    Q_OBJECT
public:
    explicit TKullaniciEkle(QWidget* parent = nullptr);

    bool Yeni = true;
    // Shows the dialog modally for a new user (Kullanici none) or the given one; true when saved.
    bool Calistir(fb::Database& Yonetim, bool Yeni, const YonetimIslemleri::TKullanici* Kullanici = nullptr);
    void TamamBasildi();
    bool KodKontrol();

    QLineEdit* aKullaniciKodu;
    QLineEdit* aAdiSoyadi;
    QLineEdit* aParola_NM;
    QLineEdit* aParolaTekrar_NM;
    QComboBox* aEntegre;
    QLabel* aResim; // the user's picture, in the group "Kullanıcı Resmi"
    // The picture file chosen (or loaded); empty for none.
    void ResimAta(const QByteArray& Resim);
    QByteArray Resim() const { return fResim; }
    QPushButton* Tamam;
    QPushButton* iptal;

private:
    fb::Database* fYonetim = nullptr;
    QByteArray fResim;
};
