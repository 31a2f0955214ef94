// The lines grid of the document screen: the editors its cells open with (the unit combo of the
// line's own units) and the user's choice of its columns.
#include "modules/documents/screens/Frame_Fatura.h"

#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"

#include <QHeaderView>
#include <QMenu>

namespace FaturaEkrani {

bool TFaturaGrid::OzellestirmeyeAcik(int Sutun) {
    // The units and their factors, the carried-over quantity and the export details are the
    // program's to show; the user neither hides nor picks them.
    static const QStringList kapali = {
        QStringLiteral("gr1Birim"),
        QStringLiteral("gr2Birim"),
        QStringLiteral("gr3Birim"),
        QStringLiteral("gr4Birim"),
        QStringLiteral("gr5Birim"),
        QStringLiteral("gr2BirimCarpan"),
        QStringLiteral("gr3BirimCarpan"),
        QStringLiteral("gr4BirimCarpan"),
        QStringLiteral("gr5BirimCarpan"),
        QStringLiteral("grAktarilanMiktar"),
        QStringLiteral("grFaturaGTIP"),
        QStringLiteral("grFaturaKABIN_MARKASI"),
        QStringLiteral("grFaturaKABIN_CINSI"),
        QStringLiteral("grFaturaKABIN_ADEDI"),
        QStringLiteral("grFaturaKABIN_NUMARASI"),
        QStringLiteral("grFaturaTESLIM_SEKLI"),
        QStringLiteral("grFaturaGUMRUK_TAKIP_NO"),
        QStringLiteral("grFaturaGONDERIM_SEKLI"),
        QStringLiteral("grFaturaTESLIM_ODEME_ULKE"),
        QStringLiteral("grFaturaTESLIM_ODEME_SEHIR"),
        QStringLiteral("grFaturaTESLIM_ODEME_ILCE"),
    };
    const auto& s = SutunTanimlari();
    return Sutun >= 0 && size_t(Sutun) < s.size() && !kapali.contains(QLatin1String(s[size_t(Sutun)].Ad));
}

QWidget* TFaturaGrid::ShowColumnChooser() {
    const auto* m = static_cast<const TFaturaSatirModeli*>(model());
    std::vector<TcxColumnChooserItem> ogeler;
    for (int c = 0; c < m->columnCount(); ++c)
        if (OzellestirmeyeAcik(c)) ogeler.push_back({m->Basliklar.value(c), c});
    return ShowColumnChooserWindow(this, fSutunSecici, ogeler,
                                   {[this](int c) { return !isColumnHidden(c); },
                                    [this](int c, bool Gorunur) { setColumnHidden(c, !Gorunur); },
                                    [this] {
                                        int n = 0;
                                        for (int c = 0; c < model()->columnCount(); ++c)
                                            n += isColumnHidden(c) ? 0 : 1;
                                        return n;
                                    }});
}

QMenu* TFaturaGrid::BaslikMenusu(int Sutun) {
    auto* m = new QMenu(this);
    int gorunen = 0;
    for (int c = 0; c < model()->columnCount(); ++c)
        gorunen += isColumnHidden(c) ? 0 : 1;
    if (OzellestirmeyeAcik(Sutun))
        m->addAction(QStringLiteral("Bu Sütunu Gizle"), this, [this, Sutun] {
             setColumnHidden(Sutun, true);
         })->setEnabled(!isColumnHidden(Sutun) && gorunen > 1);
    m->addAction(QStringLiteral("Sütun Seçici"), this, [this] { ShowColumnChooser(); });
    return m;
}

} // namespace FaturaEkrani

TcxComboBoxProperties* TFatura::grBirimGetPropertiesForEdit(int Satir) {
    if (!BirimCombosu) {
        BirimCombosu = std::make_unique<TcxComboBoxProperties>();
        BirimCombosu->ImmediatePost = true;
    }
    BirimCombosu->Items.clear();
    if (Satir >= 0 && Satir < SatirSayisi())
        for (const QString& Ad : Hesap.Satirlar[size_t(Satir)].grBirimAdi)
            if (!Ad.trimmed().isEmpty()) BirimCombosu->Items << Ad;
    return BirimCombosu.get();
}
