#pragma once
// The main window's answer to what the document engine and the screens ask of the screens above
// them: the other screens (statements, the stock list and labels, the new-record command, the
// default ledger choice), the journal voucher window, a record's stored files and the e-document
// look-up through the firm's integrator, and the identity number of the member card being printed.
#include "modules/documents/BelgeEkranlariArayuzu.h"

class TAna;

class TAnaBelgeEkranlari final : public OrtakIslemler::TBelgeEkranlariArayuzu {
public:
    explicit TAnaBelgeEkranlari(TAna& Ana) : fAna(Ana) {}

    void YeniKayitKomutu() override;
    void AjandaEkraniYenile() override;
    int VarsayilanEntegreAyari() override;
    void CariHareketleriAc(const QString& CariKodu) override;
    void CariDetayliHareketleriAc(const QString& CariKodu) override;
    void StokHareketleriAc(const QString& StokKodu, const QString& CariKodu) override;
    bool StokListesindenSec(const QString& Arama, QString& StokKodu) override;
    bool EtiketBasimiAc(int IslemID) override;
    QString UyeKartiTCKimlikNo() override;
    void YevmiyeKaydiGoster(int IslemID) override;
    void DosyalariAc(int IslemID, int IslemKodu, const QString& BelgeNo, TDateTime Tarih) override;
    bool EFaturaMukellefiSorgula(const QString& VergiNo, EntegratorBaglantisi::TBasitSonuc& Sonuc) override;

private:
    TAna& fAna;
};
