#pragma once
// "FORM BA-BS MUTABAKAT": the monthly Form Ba and Form Bs lists side by side in two tabs, a
// reconciliation form for the focused counterparty, and its statement.
#include "modules/reports/FormBaBs.h"
#include "platform/types/Variant.h"
#include "ui/framework/MurvaFrames.h"

#include <QMap>
#include <memory>
#include <vector>

class QComboBox;
class QDoubleSpinBox;
class QTabWidget;
class TRaporTablosu;
namespace FrxCxReport {
class TfrxcxReport;
}
namespace ListeBaskisi {
class TListeTasarimi;
}
class TcxGridTableView;
class TcxGridColumn;
namespace MurvaExpress {
class TvxDateEdit;
}

class TCari_FormBaBsMutabakat : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TCari_FormBaBsMutabakat(QWidget* Parent = nullptr);

    TFrameKontrol* FrameKontrol1 = nullptr;
    QComboBox* aDonem = nullptr; // "Özel Tarih Aralığı", then the months of the working year
    MurvaExpress::TvxDateEdit *aTarih1 = nullptr, *aTarih2 = nullptr;
    QDoubleSpinBox* aFaturaLimiti = nullptr;
    QComboBox* aEntegre = nullptr;
    QTabWidget* Sekmeler = nullptr;
    TcxGridTableView *grListeBA = nullptr, *grListeBS = nullptr;

    void Hazirla();
    void BaBsListeleriniTemizle();
    FormBaBs::TListe AktifListe() const;
    // The reconciliation record of the focused row of the active tab.
    FormBaBs::TMutabakat FormBaBsKaydiHazirla() const;
    QMap<QString, Variant> RaporDegiskenleri() const;
    // "Form BaBs Değerler": the one record of the reconciliation form, written before its print.
    TRaporTablosu* memFormBABS = nullptr;
    void FormBaBsTablosunuDoldur();
    QMap<QString, Variant> ListeDegiskenleri() const;
    void DonemSec(int Ay); // 0: free dates
    // The reconciliation form's print: its record, the built-in form when no design was loaded,
    // the account's report data set and the preview's e-mail recipients (that account's only).
    void MutabakatFormunuHazirla(FrxCxReport::TfrxcxReport& Rapor);
    ~TCari_FormBaBsMutabakat() override;

private:
    void MutabakatFormuTasarimi(FrxCxReport::TfrxcxReport& Rapor, bool CariVerisi);
    std::unique_ptr<ListeBaskisi::TListeTasarimi> fListeTasarimi;
    std::vector<FormBaBs::TSatir> fBa, fBs;
    TcxGridTableView* KurGrid(FormBaBs::TListe Liste);
    void Doldur(TcxGridTableView* Grid, const std::vector<FormBaBs::TSatir>& Satirlar);
    void BasliklariYaz();
};
