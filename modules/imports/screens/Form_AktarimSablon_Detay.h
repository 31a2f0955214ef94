#pragma once
// "AKTARIM ŞABLON DETAYLARI": one import template: its code (fixed once stored), name, file kind,
// default file and the mapping grid, one row per target field of the calling screen, whose cell
// holds the column letter, the field number or "start,length" that the field is read from.
#include "modules/imports/AktarimSablonlari.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TGenel_AktarimSablon_Detay : public QDialog {
    Q_OBJECT
public:
    explicit TGenel_AktarimSablon_Detay(QWidget* Parent = nullptr);

    // Opens the card for a new template (Kayit_ID -1) or the stored one, modally; true when it was
    // saved (its id then in ID).
    bool Ac(int AktarimIslemTuru, const QStringList& SutunIsimleri, int Kayit_ID);
    // Loads the card without showing it (Ac shows it after this).
    void Hazirla(int AktarimIslemTuru, const QStringList& SutunIsimleri, int Kayit_ID);
    // "Tamam": checks and stores; false (told, the field focused) when it cannot.
    bool Kaydet();

    int ID = -1;
    QLineEdit* aKodu;
    QLineEdit* aSablonAdi;
    QComboBox* aDosyaTuru;
    QLineEdit* aDosyaAdi;
    QTableWidget* grListe;
    // "Dosya Yükle" and the read-only preview of the chosen workbook.
    QPushButton* btnDosyaYukle;
    QTableWidget* dxExcel_GY;
    QString SecilenDosyaYolu;
    bool DosyayiYukle(const QString& DosyaAdi);

private:
    int fAktarimIslemTuru = 0;
    QStringList fSutunIsimleri;
    Kitaplik::TSablonKaydi fKayit;
};

TGenel_AktarimSablon_Detay* Genel_AktarimSablon_DetayOrnegi();
