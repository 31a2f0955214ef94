#pragma once
// "SİPARİŞLER LİSTESİ": the back office of telephone sales. The received orders of a period,
// customer and order states, the lines of the focused order below them, the workflow commands that
// move the selected orders to a new state (each behind its own right), the document conversion of
// one order or bulk invoicing of several, and the order opened in the telephone order entry.
#include "modules/documents/screens/BelgeListeTabani.h"

#include <QHash>
#include <array>
#include <functional>

class QCheckBox;
class TcxGridTableView;
class TcxImageComboBoxProperties;

// The states of the document an order went into, "Bekliyor" for one still waiting, as the order
// lists show them.
TcxImageComboBoxProperties& FaturaDurumlari();

class TTeleMarketSiparisListesi : public TBelgeListeFormu {
    Q_OBJECT
public:
    explicit TTeleMarketSiparisListesi(QWidget* parent = nullptr);

    MurvaExpress::TvxTarihAraligi* aTarih = nullptr;
    QCheckBox* aTumSiparisler = nullptr;
    // The state boxes in the order of the state table (1, 7, 2, 3, 8, 4, 5, 6, 9).
    std::array<QCheckBox*, 9> aDurumlar{};
    TcxGridTableView* grSiparisDetay = nullptr;
    // The ID of the order whose lines the lower grid shows.
    int SonGosterilenSiparisID = 0;

    // At least one state box is ticked.
    bool DurumSecildiMi() const;
    // Prepare: the range checked, both grids emptied without a query while no state is ticked.
    void Hazirla();
    void SiparisDetayiniGoster();
    // The workflow step on the selected orders: right, confirmation, then each order's state.
    void SiparisDurumuDegistir(int YeniDurum);
    // One order: the conversion dialog; two or more: bulk invoicing.
    void Donustur();
    void TopluFaturalandir();
    // The order of the focused row, or of the lower grid's focused line, in the order entry.
    void SeciliSiparisiAc();
    void SatirSiparisiniAc();

    // The users' names of the columns of who took and who last saved an order, read at prepare
    // while one of them is shown.
    QHash<QString, QString> KullaniciAdlari;

    // Tests put their own invoice maker in place of the sales-invoice screen.
    static inline std::function<BelgeListeleri::ITopluFaturaHedefi*()> TopluFaturaHedefi;

protected:
    bool eventFilter(QObject* Nesne, QEvent* Olay) override;
    void SatirAcildi() override;
};
