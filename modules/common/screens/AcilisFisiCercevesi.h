#pragma once
// The base of the opening slips (of the current accounts, the stocks, the banks and the cash
// boxes): one grid row per card with its opening, typed into in place; a changed row drawn half in
// green; the list prepared again (asking first when values were entered), prepared on a document
// and focused on its card; a double click opening the card of the row; the reset asked twice; a
// row that cannot be saved and a save that fails told in the message box. A slip keeps its own
// rows and columns, how a row is shown and read back, and how the rows are stored.
#include "ui/framework/RaporCercevesi.h"

#include <functional>

namespace MurvaExpress {
class TvxDateEdit;
}

namespace AcilisFisiEkranlari {

class TAcilisFisiCercevesi : public RaporCercevesi::TRaporCercevesi {
    Q_OBJECT
public:
    TAcilisFisiCercevesi(const QString& Baslik, const QString& RaporAdi, QWidget* Parent);

    MurvaExpress::TvxDateEdit* aAcilisTarihi = nullptr;
    bool DegerGirildi = false;
    TcxGridColumn *grListeISLEMID = nullptr, *grListeACILISTUTARI = nullptr;

    // Prepares the list and focuses the opening document's row, on its AcilanSutun.
    void Ac(int IslemID);
    // A double click on a row: the row's card; after a save there the list is prepared again
    // (asking first when values were entered) and the card's row focused.
    void KartiAc();
    // False when a row cannot be saved (told in the message box) or the save failed.
    virtual bool Kaydet() = 0;
    // Reads a row's cell back after an edit, as the grid's edit would.
    virtual void HucreDegisti(int Satir, TcxGridColumn* Sutun) = 0;

protected:
    // The slip's rows.
    virtual int SatirSayisi() const = 0;
    virtual bool SatirDegisti(int Satir) const = 0;
    virtual int SatirIslemID(int Satir) const = 0;
    virtual void SatiriYaz(int Satir) = 0;
    // Reads the rows again from the database and shows them (ListeyiYaz).
    virtual void ListeyiHazirla() = 0;
    // Opens the card of the row's id under that title; true when the card was saved.
    virtual bool KartiGoster(int ID, const QString& Baslik) = 0;

    // Once the columns are made: the grid is edited in place, the changed rows are drawn, an edit
    // is read back, and the commands prepare (asking Soru first when values were entered), save,
    // open a document and, on a double click, the row's card.
    void GridiBagla(const QString& YenidenHazirlamaSorusu);
    // Every row into the grid, the first one focused on that column; nothing entered yet.
    void ListeyiYaz(TcxGridColumn* OdakSutunu);
    // The columns every slip shows: the row number, the document, the card and whether it changed.
    void KimlikYaz(int Satir, int IslemID, int ID, const QString& Kod, const QString& Ad, bool Degisti);
    // The reset: asked, then asked whether to give it up; Sifirla then clears the rows, shown again.
    void SifirlamaYap(const QString& SifirlamaSorusu, const QString& IptalSorusu,
                      const std::function<void()>& Sifirla);
    // A row the check stopped: told, and its column focused. False.
    bool HataliSatir(int Satir, const QString& Mesaj, TcxGridColumn* Sutun,
                     Kitaplik::TMesajResmi Resim = Kitaplik::mrDikkat1);
    // How a slip's save is shown: the busy message while it runs; after a failure the list
    // prepared again (else the values entered stay on the screen); the end of the save told
    // also when no row had changed.
    struct TKayitSekli {
        bool Bekleme = true;
        bool HatadaYenile = false;
        bool DegisenYoksaBitir = false;
    };
    // Stores the rows through Yaz (which returns how many changed); a failure is told. The list is
    // prepared again after a save.
    bool KayitYap(const std::function<int()>& Yaz, const TKayitSekli& Sekil);

    TcxGridColumn* AcilanSutun = nullptr;
    TcxGridColumn *fSNo = nullptr, *fID = nullptr, *fKod = nullptr, *fAd = nullptr, *fDoviz = nullptr,
                  *fDegisti = nullptr;
    bool fHesaplaniyor = false;
};

} // namespace AcilisFisiEkranlari
