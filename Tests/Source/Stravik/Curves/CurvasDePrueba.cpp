/*
 * Builds curve and segment records for the curves tests. Each curve helper starts from a default
 * record and sets just what its mode is given, so the other fields keep their defaults.
 */
#include "CurvasDePrueba.h"

FSTRVCurvaSlice CurvaCabinets(int32_t PiezaPx, float AnguloUnion, bool bVertical, bool bAdentro)
{
    FSTRVCurvaSlice Curva;
    Curva.Modo = ESTRVModoCurva::Cabinets;
    Curva.PiezaPx = PiezaPx;
    Curva.AnguloUnion = AnguloUnion;
    Curva.bEjeVertical = bVertical;
    Curva.bHaciaAdentro = bAdentro;
    return Curva;
}

FSTRVCurvaSlice CurvaCurvada(float AnguloTotal)
{
    FSTRVCurvaSlice Curva;
    Curva.Modo = ESTRVModoCurva::Curvada;
    Curva.AnguloTotal = AnguloTotal;
    return Curva;
}

FSTRVCurvaSlice CurvaTramos(std::vector<FSTRVTramoCurva> Tramos, int32_t PiezaPx)
{
    FSTRVCurvaSlice Curva;
    Curva.Modo = ESTRVModoCurva::Tramos;
    Curva.Tramos = std::move(Tramos);
    Curva.PiezaPx = PiezaPx;
    return Curva;
}

FSTRVTramoCurva TramoRecto(int32_t Px)
{
    // The third value is the joint angle and the fourth the total angle; a straight segment takes
    // neither from its caller, so both are fixed here.
    return {Px, ESTRVTipoTramo::Recto, 5.0f, 30.0f, true};
}

FSTRVTramoCurva TramoArco(int32_t Px, float AnguloTotal)
{
    return {Px, ESTRVTipoTramo::Curvado, 5.0f, AnguloTotal, true};
}

FSTRVTramoCurva TramoCabinets(int32_t Px, float AnguloUnion)
{
    return {Px, ESTRVTipoTramo::Cabinets, AnguloUnion, 30.0f, true};
}
