#pragma once
// "KAYIT GEÇMİŞİ (LOG)": the audit rows of LOG (who saved, changed, deleted, printed or copied
// which document or card, and when), filtered by period, action and document id, newest first.
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"
#include "ui/framework/MurvaFrames.h"

#include <QColor>
#include <QList>
#include <utility>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class TcxGridTableView;

class TLogListesi : public TOlcekliFrame {
    Q_OBJECT
public:
    TLogListesi();

    TFrameKontrol* FrameKontrol1;
    TcxGridTableView* grListe() const { return fGrid; }
    QComboBox* aTarih() const { return fTarih; }
    QDateEdit* aTarih1() const { return fTarih1; }
    QDateEdit* aTarih2() const { return fTarih2; }
    QLineEdit* aIslemID() const { return fIslemID; }
    // The action boxes in order: new, changed, deleted, printed, copied.
    QCheckBox* Durum(int Islem) const { return fDurumlar[Islem]; }

    void TarihAraligiSecildi();
    void Hazirla();
    int Sutun(const QString& Alan) const;
    // The report variables of the print.
    QList<std::pair<QString, QString>> RaporDegiskenleri() const;
    // The text an action is shown as; another value as stored.
    static QString IslemTipiMetni(int IslemTipi);
    // The row's text colour of an action; invalid (the default) for the others.
    static QColor IslemTipiRengi(const Variant& IslemTipi);

protected:
    void showEvent(QShowEvent* e) override;

private:
    TcxGridTableView* fGrid;
    QComboBox* fTarih;
    QDateEdit *fTarih1, *fTarih2;
    QLineEdit* fIslemID;
    QCheckBox* fDurumlar[5];
    bool fTasarimYuklendi = false;
};
