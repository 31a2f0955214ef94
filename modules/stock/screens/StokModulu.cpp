#include "modules/stock/screens/StokModulu.h"

void StokModulunuKaydet() {}
