#pragma once
// The host screens of the document kinds: one work-area screen per kind, a row of the registry
// under the name the kind's screen has always had, so that each kind is registered, permitted and
// opened from the ribbon and from a stored layout by that name, holding one document frame of its
// kind. A factory host makes its frame when it is made; an embedded host carries its frame from
// the start and gives it its kind as soon as the frame is set up, so the rights, the actions and
// the first document number are those of the host's kind.
#include "modules/documents/screens/Frame_Fatura.h"

#include <span>

struct TFrameSinifi;

class TFaturaHostu : public TOlcekliFrame {
    Q_OBJECT
public:
    TFaturaHostu(FaturaTurleri::TFaturaFrameTipi Tip, bool Gomulu, QWidget* parent = nullptr);
    TFatura* Fatura = nullptr;
    FaturaTurleri::TFaturaFrameTipi HostTipi() const { return fTip; }
    // The embedded style's window creation: the frame takes the host's kind.
    void PencereOlustu();

protected:
    void showEvent(QShowEvent* e) override;

private:
    FaturaTurleri::TFaturaFrameTipi fTip;
    bool fTipVerildi = false;
};

// A kind's host: its kind and whether its frame is embedded. Its name is the kind's screen
// (FaturaTurleri::HostEkranAdi), the main window's command of the kind opens it.
struct TFaturaHostuTanimi {
    FaturaTurleri::TFaturaFrameTipi Tip;
    bool Gomulu;
};
std::span<const TFaturaHostuTanimi> FaturaHostuTanimlari();

// The registry's row of the kind's host; nullptr for a kind without one.
const TFrameSinifi* FaturaHostuSinifi(FaturaTurleri::TFaturaFrameTipi Tip);
// The kind's host, made on first use (one per kind); nullptr for a kind without one.
TFaturaHostu* FaturaHostuOrnegi(FaturaTurleri::TFaturaFrameTipi Tip);

// Adds the hosts' rows to the registry.
void FaturaHostlariniKaydet();
