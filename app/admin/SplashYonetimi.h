#pragma once
// The start window's "Yönetim": the administration panel on the start window's management
// database, for the location it last connected to, with the firm-year design new firm-years are
// made from.
#include "app/admin/Form_Yonetim.h"
#include "app/start/Splash.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/firebird/Database.h"

#include <QPointer>
#include <QString>

class TSplashYonetimi final : public TYonetimPaneli {
public:
    // FirmaTasarimiDosyasi: the firm-year design (FirmaYili.xml), read at the first showing.
    explicit TSplashYonetimi(const QString& FirmaTasarimiDosyasi);
    ~TSplashYonetimi() override;

    // Made once and kept; made again when the start window connected to another location.
    void Goster(TSplash& Splash) override;
    // The panel as last shown (nullptr before).
    TYonetim* Panel() const { return fPanel; }

private:
    QString fTasarimDosyasi;
    bool fTasarimYuklendi = false;
    fb::Database fTasarimDb;
    VeriTasarimi::TVeriTAsarimi fFirmaTasarimi;
    QPointer<TYonetim> fPanel; // owned by the start window
    QString fPanelKlasoru;
    // The panel's own connection with the administrator's login: the workstation's login only
    // reads users, firms and rights.
    fb::Database fPanelDb;
};
