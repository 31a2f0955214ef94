#pragma once
// "AKTARIM ŞABLONLARI LİSTESİ": the templates of one import kind, to pick one (Tamam, a double
// click or Enter), add, edit or delete; the search box narrows the rows as it is typed.
#include "modules/imports/AktarimSablonlari.h"

#include <QDialog>
#include <QStringList>
#include <vector>

class QLineEdit;
class QTableWidget;

class TGenel_AktarimSablon_Liste : public QDialog {
    Q_OBJECT
public:
    explicit TGenel_AktarimSablon_Liste(QWidget* Parent = nullptr);

    // Lists the kind's templates and shows the picker modally; true when it was closed by Tamam,
    // the chosen code then in SablonKodu.
    bool Execute(int AktarimIslemTuru, const QStringList& SutunIsimleri);
    void ListeyiYenile(int OdakID = -1);
    void Sec();
    void Ekle();
    void Duzelt();
    void Sil();

    QString SablonKodu;
    QLineEdit* aArama;
    QTableWidget* grListe;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int fAktarimIslemTuru = 0;
    QStringList fSutunIsimleri;
    std::vector<AktarimSablonlari::TSablonSatiri> fSatirlar;
    int SeciliSatir() const; // index into fSatirlar, -1 for none
    void Suz();
};

TGenel_AktarimSablon_Liste* Genel_AktarimSablon_ListeOrnegi();
