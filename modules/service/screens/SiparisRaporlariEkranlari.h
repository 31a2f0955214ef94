#pragma once
// The dispatch reports of telephone sales, each a work-area screen over one period: "KARGO
// GÖNDERİM RAPORU" (the sent orders with recipient and package content), "DEPO ÇIKIŞ RAPORU" (the
// packaging orders' quantities per product and shipment kind) and "SİPARİŞLER ÖZET RAPORU" (every
// order line in a pivot table). Each prepares, prints and keeps its result until the next prepare.
#include "modules/service/SiparisRaporlari.h"
#include "platform/types/Variant.h"
#include "ui/framework/MurvaFrames.h"

#include <QMap>
#include <vector>

class QGroupBox;
class QVBoxLayout;
class TcxComboBox;
class TcxDateEdit;
class TcxGridTableView;
class TcxPivotAlanCubugu;
class TcxPivotGrid;

// The frame the three share: the period group, an optional note, prepare and print.
class TSiparisRaporCercevesi : public TOlcekliFrame {
    Q_OBJECT
public:
    TSiparisRaporCercevesi(const QString& Baslik, const QString& RaporAdi, const QString& RaporBasligi,
                           const QString& Not, QWidget* parent);

    TFrameKontrol* FrameKontrol1 = nullptr;
    TcxComboBox* aTarih = nullptr;
    TcxDateEdit *aTarih1 = nullptr, *aTarih2 = nullptr;
    SiparisRaporlari::TDonem Donem() const;
    QMap<QString, Variant> RaporDegiskenleri() const;

protected:
    // The report's own part of the prepare.
    virtual void Doldur() = 0;
    QVBoxLayout* fAna = nullptr;

private:
    QString fRaporBasligi;
};

class TTeleMarketKargoGonderim : public TSiparisRaporCercevesi {
    Q_OBJECT
public:
    explicit TTeleMarketKargoGonderim(QWidget* parent = nullptr);
    TcxGridTableView* grListe = nullptr;
    const std::vector<SiparisRaporlari::TKargoSatiri>& Satirlar() const { return fSatirlar; }

protected:
    void Doldur() override;

private:
    std::vector<SiparisRaporlari::TKargoSatiri> fSatirlar;
};

class TTeleMarketDepoCikis : public TSiparisRaporCercevesi {
    Q_OBJECT
public:
    explicit TTeleMarketDepoCikis(QWidget* parent = nullptr);
    TcxGridTableView* grListe = nullptr;

protected:
    void Doldur() override;
};

class TTeleMarketOzetRapor : public TSiparisRaporCercevesi {
    Q_OBJECT
public:
    explicit TTeleMarketOzetRapor(QWidget* parent = nullptr);
    TcxPivotGrid* grOzetTablo = nullptr;
    TcxPivotAlanCubugu* grOzetAlanlari = nullptr;

protected:
    void Doldur() override;
};
