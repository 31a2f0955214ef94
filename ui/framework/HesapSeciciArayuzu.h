#pragma once
// What the account-code and identity-number editors ask of the chart of accounts and the identity
// register, which live in the wings above the framework: the ledger the automatic lookups use, the
// lookups themselves, opening a missing account or identity, the lists and the editors' extra buttons.
// The main window installs the real one when it is created (HesapSeciciAyarla); tests install fakes.
// The base has no chart: the editors check against their own lists. Main thread only.
#include <QString>
#include <cstdint>

class QWidget;
class TcxCustomEdit;
namespace MurvaExpress {
class TvxFilterHesapKoduProperties;
class TvxFilterKimlikNoProperties;
} // namespace MurvaExpress

enum VxHesapPlaniHesapTuru { vxhptuSistem, vxhptuKebir, vxhptuGrup, vxhptuMuavin };
struct VxHesapPlaniHesapBilgisi {
    bool Bulundu = false;
    QString HesapKodu;
    VxHesapPlaniHesapTuru HesapTuru = vxhptuSistem;
};
struct VxKimlikNoBilgisi {
    bool Bulundu = false;
    QString KimlikNo;
    QString Unvani;
    int ID = 0;
};

class THesapSeciciArayuzu {
public:
    virtual ~THesapSeciciArayuzu() = default;

    // The ledger the automatic account lookups use: 1 the general ledger, 2 the operating ledger.
    virtual uint8_t CalisilanDefterTuru() { return 0; }
    // Whether a chart of accounts can be looked up at all (otherwise the editor's list decides).
    virtual bool HesapPlaniVar() { return false; }
    // Fills the list of an account editor of the given ledger (1 or 2).
    virtual void HesapListesi(uint8_t /*Defter*/, MurvaExpress::TvxFilterHesapKoduProperties*) {}
    // Looks Kod up in the given ledger's chart; leaves Bilgi.Bulundu false when it is not there.
    virtual void HesapBul(uint8_t /*Defter*/, const QString& /*Kod*/, const QString& /*FirmaKodu*/,
                          VxHesapPlaniHesapBilgisi& /*Bilgi*/, int /*Yil*/) {}
    // Whether a missing account can be offered for opening; HesapAc opens it (Kod: the code as
    // proposed, then as opened) and answers whether it was.
    virtual bool HesapAcmaVar() { return false; }
    virtual bool HesapAc(QWidget* /*Sahip*/, QString& /*Kod*/) { return false; }
    // An extra button of an account-code editor was pressed.
    virtual void HesapKoduDugmesi(TcxCustomEdit* /*Editor*/, int /*DugmeIndeksi*/) {}

    // Whether identity numbers can be looked up in the register (otherwise the editor's list decides).
    virtual bool KimlikAramaVar() { return false; }
    virtual void KimlikBul(const QString& /*No*/, VxKimlikNoBilgisi& /*Bilgi*/) {}
    // Opens a card for a missing identity number; answers whether it was opened.
    virtual bool KimlikAc(QWidget* /*Sahip*/, const QString& /*No*/) { return false; }
    // Fills the list of an identity-number editor that has no list source of its own.
    virtual void KimlikListesi(MurvaExpress::TvxFilterKimlikNoProperties*) {}
    // An extra button of an identity-number editor was pressed.
    virtual void KimlikNoDugmesi(TcxCustomEdit* /*Editor*/, int /*DugmeIndeksi*/) {}
};

// Not owned; nullptr restores the chart-less stand-in.
void HesapSeciciAyarla(THesapSeciciArayuzu* Secici);
THesapSeciciArayuzu& HesapSecici();
