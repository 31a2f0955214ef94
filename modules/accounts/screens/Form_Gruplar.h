#pragma once
// The group list of one kind: a picker that can add, edit and delete the kind's groups, and
// write the default groups.
#include "ui/framework/BazListeFormu.h"

#include <array>

class TGruplar_Sanal : public MurvaExpress::TBazListeFormu {
    Q_OBJECT
public:
    explicit TGruplar_Sanal(QWidget* parent = nullptr);
    // Lists the kind's groups holding the text (all for an empty one), modally; true when the user
    // chose a row (GrupKodu, GrupAdi and the account fields then set).
    bool Execute(int GrupTuru, const QString& Aranan);
    // Fills the list without showing it.
    void Ara(int GrupTuru, const QString& Aranan);
    // Whether the user may do the flagged action on the kind; tells why not.
    bool YetkileriKontrolEt(int GrupTuru, bool sEkle, bool sDuzenle, bool sSil);
    bool GrupEkle() { return KartAc(true); }
    bool GrupDuzelt() { return KartAc(false); }
    bool GrupSil();
    void GruplariOlustur();

    int GrupTuru = 1, GrupTuruAcilan = 1;
    QString GrupKodu, GrupAdi;
    std::array<QString, 18> Hesaplar; // in the order of GrupTanimlari::HesapSatirlari

protected:
    void Secildi(int Kayit) override;

private:
    // The kind's card on a new group / on the focused one, with the kind's right.
    bool KartAc(bool Yeni);
};

TGruplar_Sanal* Gruplar_SanalOrnegi();
