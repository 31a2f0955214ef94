#pragma once
// "MALİ MÜŞAVİR ENTEGRASYONU": "Hazırla" lists the chosen month's movement rows as a control
// report together with the documents whose debit and credit do not balance; "Kayıt" writes the
// month's file for the accountant; "Detaylar" (or a double click) opens the focused row's document.
#include "modules/imports/MusavirEntegrasyonu.h"
#include "ui/framework/MurvaFrames.h"

#include <vector>

class QComboBox;
class QLineEdit;
class QTabWidget;
class TcxGridTableView;

class TYevmiye_Goruntu : public TOlcekliFrame {
    Q_OBJECT
public:
    TYevmiye_Goruntu();

    TFrameKontrol* FrameKontrol1;
    QComboBox* aIslemTarihi;
    QLineEdit* aKlasor;
    QTabWidget* Sayfalar;
    TcxGridTableView *grYevDefter, *grYevHatalar;

    void Hazirla();
    // False when no month is chosen (told) or the file could not be written.
    bool Kaydet();
    void Detaylar();

private:
    std::vector<MusavirEntegrasyonu::TKontrolSatiri> fSatirlar;
    std::vector<MusavirEntegrasyonu::THataliBelge> fHatalar;
};
