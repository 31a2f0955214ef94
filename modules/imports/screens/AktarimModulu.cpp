#include "modules/imports/screens/AktarimModulu.h"

#include "modules/imports/screens/Form_AktarimSablon_Liste.h"
#include "modules/imports/screens/Frame_BankaAktar.h"
#include "modules/imports/screens/Frame_ExcelVeriAktarma.h"
#include "modules/imports/screens/Frame_YevmiyeGoruntu.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaFrames.h"

void AktarimModulunuKaydet() {
    // The command "E&xcel'den Veri Aktarma" and its right (1018) are the shell's and the
    // framework's; the screen behind them is this wing's.
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TExcelVeriAktarma>());
    // "Excelden Banka Ekstresi Aktar" of the bank group.
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TBanka_ExcelAktar>());
    // "Mali Müşavir Entegrasyonu".
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TYevmiye_Goruntu>());
    // Every template field of the program picks from the wing's template list.
    KodGirisi::SecimListesiAyarla(KodGirisi::slSablon,
                                  [](const KodGirisi::TSecimIstegi& Istek, QString& Kod) {
                                      TGenel_AktarimSablon_Liste* l = Genel_AktarimSablon_ListeOrnegi();
                                      if (!l->Execute(Istek.AltTur, Istek.SutunAdlari)) return false;
                                      Kod = l->SablonKodu;
                                      return true;
                                  });
}
