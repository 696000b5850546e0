    3    1    0
    2                                                                                                   Line 2 : Total number of sections
    3                                                                                                   Line 3c : Number of axial thrusts for LRFD analyses
   91            0.1999106E+03  0.1208271E+05                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1, Thrust 1
  0.1887684E+03  0.7393063E+08  0.2553318E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.3775369E+03  0.7393063E+08  0.5106637E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.5663053E+03  0.7393063E+08  0.7659955E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.7550738E+03  0.7393063E+08  0.1021327E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.9438422E+03  0.7393063E+08  0.1276659E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.1132611E+04  0.7393063E+08  0.1531991E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.1321379E+04  0.7393063E+08  0.1787323E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.1510148E+04  0.7393063E+08  0.2042655E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.1698916E+04  0.7393063E+08  0.2297986E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.1887684E+04  0.7393063E+08  0.2553318E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.2076453E+04  0.7393063E+08  0.2808650E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.2265221E+04  0.7393063E+08  0.3063982E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.2453990E+04  0.7393063E+08  0.3319314E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.2642758E+04  0.7393063E+08  0.3574646E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.2831527E+04  0.7393063E+08  0.3829977E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.3020295E+04  0.7393063E+08  0.4085309E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.3209063E+04  0.7393063E+08  0.4340641E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.3397832E+04  0.7393063E+08  0.4595973E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.3586600E+04  0.7393063E+08  0.4851305E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.3775369E+04  0.7393063E+08  0.5106637E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.3964137E+04  0.7393063E+08  0.5361968E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.4152906E+04  0.7393063E+08  0.5617300E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.4341674E+04  0.7393063E+08  0.5872632E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.4530443E+04  0.7393063E+08  0.6127964E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.4719211E+04  0.7393063E+08  0.6383296E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.4907979E+04  0.7393063E+08  0.6638628E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.5096748E+04  0.7393063E+08  0.6893959E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.5285516E+04  0.7393063E+08  0.7149291E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.5474285E+04  0.7393063E+08  0.7404623E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.5663053E+04  0.7393063E+08  0.7659955E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.5851822E+04  0.7393063E+08  0.7915287E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.6040590E+04  0.7393063E+08  0.8170619E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.6229359E+04  0.7393063E+08  0.8425950E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.6418127E+04  0.7393063E+08  0.8681282E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.6606895E+04  0.7393063E+08  0.8936614E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.6795664E+04  0.7393063E+08  0.9191946E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.6984432E+04  0.7393063E+08  0.9447278E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.7173201E+04  0.7393063E+08  0.9702610E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.7361969E+04  0.7393063E+08  0.9957941E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.7739506E+04  0.7393063E+08  0.1046860E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.8117043E+04  0.7393063E+08  0.1097927E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.8494573E+04  0.7393057E+08  0.1148993E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.8836826E+04  0.7363656E+08  0.1200060E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.9127924E+04  0.7295767E+08  0.1251126E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.9387818E+04  0.7209241E+08  0.1302192E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.9623914E+04  0.7111659E+08  0.1353259E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.9840584E+04  0.7007340E+08  0.1404325E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.1004095E+05  0.6899138E+08  0.1455391E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.1022684E+05  0.6788665E+08  0.1506458E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.1039670E+05  0.6675145E+08  0.1557524E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.1054440E+05  0.6555057E+08  0.1608591E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.1066868E+05  0.6428247E+08  0.1659657E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.1077682E+05  0.6299572E+08  0.1710723E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.1087246E+05  0.6171258E+08  0.1761790E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.1095775E+05  0.6044470E+08  0.1812856E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.1103424E+05  0.5919905E+08  0.1863922E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.1110347E+05  0.5798191E+08  0.1914989E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.1116643E+05  0.5679610E+08  0.1966055E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.1122395E+05  0.5564341E+08  0.2017121E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.1127606E+05  0.5452143E+08  0.2068188E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.1132405E+05  0.5343412E+08  0.2119254E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.1136877E+05  0.5238290E+08  0.2170321E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.1140999E+05  0.5136427E+08  0.2221387E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.1144748E+05  0.5037497E+08  0.2272453E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.1148312E+05  0.4942123E+08  0.2323520E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.1151573E+05  0.4849573E+08  0.2374586E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.1154617E+05  0.4760028E+08  0.2425652E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.1157477E+05  0.4673430E+08  0.2476719E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.1160130E+05  0.4589513E+08  0.2527785E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.1162628E+05  0.4508318E+08  0.2578851E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.1164973E+05  0.4429695E+08  0.2629918E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.1167165E+05  0.4353495E+08  0.2680984E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.1169255E+05  0.4279770E+08  0.2732051E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.1171191E+05  0.4208198E+08  0.2783117E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.1173024E+05  0.4138844E+08  0.2834183E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.1174776E+05  0.4071661E+08  0.2885250E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.1176387E+05  0.4006337E+08  0.2936316E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.1177979E+05  0.3943181E+08  0.2987382E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.1179432E+05  0.3881693E+08  0.3038449E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.1184587E+05  0.3653072E+08  0.3242714E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.1188851E+05  0.3448966E+08  0.3446980E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.1192392E+05  0.3265712E+08  0.3651245E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.1195353E+05  0.3100374E+08  0.3855511E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.1197862E+05  0.2950561E+08  0.4059776E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.1200029E+05  0.2814299E+08  0.4264042E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.1201939E+05  0.2689921E+08  0.4468307E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.1203513E+05  0.2575697E+08  0.4672572E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.1204944E+05  0.2470749E+08  0.4876838E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.1206192E+05  0.2373879E+08  0.5081103E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.1207293E+05  0.2284217E+08  0.5285369E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.1208271E+05  0.2201004E+08  0.5489634E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
   91            0.2034235E+03  0.1207460E+05                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1, Thrust 2
  0.1885157E+03  0.7393063E+08  0.2549900E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=1
  0.3770314E+03  0.7393063E+08  0.5099800E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=2
  0.5655472E+03  0.7393063E+08  0.7649700E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=3
  0.7540629E+03  0.7393063E+08  0.1019960E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=4
  0.9425786E+03  0.7393063E+08  0.1274950E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=5
  0.1131094E+04  0.7393063E+08  0.1529940E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=6
  0.1319610E+04  0.7393063E+08  0.1784930E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=7
  0.1508126E+04  0.7393063E+08  0.2039920E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=8
  0.1696642E+04  0.7393063E+08  0.2294910E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=9
  0.1885157E+04  0.7393063E+08  0.2549900E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=10
  0.2073673E+04  0.7393063E+08  0.2804890E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=11
  0.2262189E+04  0.7393063E+08  0.3059880E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=12
  0.2450704E+04  0.7393063E+08  0.3314870E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=13
  0.2639220E+04  0.7393063E+08  0.3569860E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=14
  0.2827736E+04  0.7393063E+08  0.3824850E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=15
  0.3016252E+04  0.7393063E+08  0.4079840E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=16
  0.3204767E+04  0.7393063E+08  0.4334830E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=17
  0.3393283E+04  0.7393063E+08  0.4589820E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=18
  0.3581799E+04  0.7393063E+08  0.4844810E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=19
  0.3770314E+04  0.7393063E+08  0.5099800E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=20
  0.3958830E+04  0.7393063E+08  0.5354790E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=21
  0.4147346E+04  0.7393063E+08  0.5609780E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=22
  0.4335862E+04  0.7393063E+08  0.5864770E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=23
  0.4524377E+04  0.7393063E+08  0.6119760E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=24
  0.4712893E+04  0.7393063E+08  0.6374750E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=25
  0.4901409E+04  0.7393063E+08  0.6629740E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=26
  0.5089925E+04  0.7393063E+08  0.6884730E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=27
  0.5278440E+04  0.7393063E+08  0.7139720E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=28
  0.5466956E+04  0.7393063E+08  0.7394710E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=29
  0.5655472E+04  0.7393063E+08  0.7649700E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=30
  0.5843987E+04  0.7393063E+08  0.7904690E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=31
  0.6032503E+04  0.7393063E+08  0.8159680E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=32
  0.6221019E+04  0.7393063E+08  0.8414670E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=33
  0.6409535E+04  0.7393063E+08  0.8669660E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=34
  0.6598050E+04  0.7393063E+08  0.8924650E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=35
  0.6786566E+04  0.7393063E+08  0.9179640E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=36
  0.6975082E+04  0.7393063E+08  0.9434630E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=37
  0.7163598E+04  0.7393063E+08  0.9689620E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=38
  0.7352113E+04  0.7393063E+08  0.9944610E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=39
  0.7729145E+04  0.7393063E+08  0.1045459E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=40
  0.8106176E+04  0.7393063E+08  0.1096457E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=41
  0.8482809E+04  0.7392716E+08  0.1147455E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=42
  0.8823223E+04  0.7362176E+08  0.1198453E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=43
  0.9113076E+04  0.7293664E+08  0.1249451E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=44
  0.9371943E+04  0.7206698E+08  0.1300449E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=45
  0.9607131E+04  0.7108774E+08  0.1351447E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=46
  0.9822973E+04  0.7004177E+08  0.1402445E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=47
  0.1002257E+05  0.6895742E+08  0.1453443E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=48
  0.1020797E+05  0.6785226E+08  0.1504441E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=49
  0.1037831E+05  0.6672268E+08  0.1555439E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=50
  0.1052750E+05  0.6553325E+08  0.1606437E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=51
  0.1065324E+05  0.6427547E+08  0.1657435E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=52
  0.1076233E+05  0.6299531E+08  0.1708433E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=53
  0.1085872E+05  0.6171720E+08  0.1759431E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=54
  0.1094443E+05  0.6045214E+08  0.1810429E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=55
  0.1102141E+05  0.5920945E+08  0.1861427E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=56
  0.1109113E+05  0.5799511E+08  0.1912425E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=57
  0.1115468E+05  0.5681240E+08  0.1963423E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=58
  0.1121220E+05  0.5565968E+08  0.2014421E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=59
  0.1126451E+05  0.5453862E+08  0.2065419E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=60
  0.1131289E+05  0.5345303E+08  0.2116417E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=61
  0.1135796E+05  0.5240325E+08  0.2167415E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=62
  0.1139896E+05  0.5138340E+08  0.2218413E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=63
  0.1143696E+05  0.5039615E+08  0.2269411E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=64
  0.1147241E+05  0.4944133E+08  0.2320409E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=65
  0.1150539E+05  0.4851713E+08  0.2371407E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=66
  0.1153615E+05  0.4762273E+08  0.2422405E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=67
  0.1156445E+05  0.4675522E+08  0.2473403E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=68
  0.1159159E+05  0.4591817E+08  0.2524401E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=69
  0.1161620E+05  0.4510448E+08  0.2575399E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=70
  0.1164014E+05  0.4431979E+08  0.2626397E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=71
  0.1166180E+05  0.4355652E+08  0.2677395E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=72
  0.1168279E+05  0.4281929E+08  0.2728393E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=73
  0.1170227E+05  0.4210373E+08  0.2779391E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=74
  0.1172059E+05  0.4140980E+08  0.2830389E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=75
  0.1173852E+05  0.4073914E+08  0.2881387E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=76
  0.1175442E+05  0.4008486E+08  0.2932385E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=77
  0.1177032E+05  0.3945294E+08  0.2983383E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=78
  0.1178507E+05  0.3883848E+08  0.3034381E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=79
  0.1183677E+05  0.3655160E+08  0.3238373E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=80
  0.1187957E+05  0.3450991E+08  0.3442365E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=81
  0.1191512E+05  0.3267677E+08  0.3646357E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=82
  0.1194487E+05  0.3102282E+08  0.3850349E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=83
  0.1197010E+05  0.2952414E+08  0.4054341E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=84
  0.1199189E+05  0.2816100E+08  0.4258333E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=85
  0.1201061E+05  0.2691559E+08  0.4462325E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=86
  0.1202683E+05  0.2577372E+08  0.4666317E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=87
  0.1204121E+05  0.2472370E+08  0.4870309E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=88
  0.1205372E+05  0.2375445E+08  0.5074301E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=89
  0.1206481E+05  0.2285740E+08  0.5278293E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=90
  0.1207460E+05  0.2202476E+08  0.5482285E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=91
   89            0.3154801E+03  0.1171623E+05                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1, Thrust 3
  0.1804544E+03  0.7393063E+08  0.2440861E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=1
  0.3609088E+03  0.7393063E+08  0.4881723E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=2
  0.5413633E+03  0.7393063E+08  0.7322584E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=3
  0.7218177E+03  0.7393063E+08  0.9763445E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=4
  0.9022721E+03  0.7393063E+08  0.1220431E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=5
  0.1082727E+04  0.7393063E+08  0.1464517E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=6
  0.1263181E+04  0.7393063E+08  0.1708603E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=7
  0.1443635E+04  0.7393063E+08  0.1952689E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=8
  0.1624090E+04  0.7393063E+08  0.2196775E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=9
  0.1804544E+04  0.7393063E+08  0.2440861E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=10
  0.1984999E+04  0.7393063E+08  0.2684947E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=11
  0.2165453E+04  0.7393063E+08  0.2929034E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=12
  0.2345908E+04  0.7393063E+08  0.3173120E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=13
  0.2526362E+04  0.7393063E+08  0.3417206E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=14
  0.2706816E+04  0.7393063E+08  0.3661292E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=15
  0.2887271E+04  0.7393063E+08  0.3905378E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=16
  0.3067725E+04  0.7393063E+08  0.4149464E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=17
  0.3248180E+04  0.7393063E+08  0.4393550E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=18
  0.3428634E+04  0.7393063E+08  0.4637636E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=19
  0.3609088E+04  0.7393063E+08  0.4881723E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=20
  0.3789543E+04  0.7393063E+08  0.5125809E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=21
  0.3969997E+04  0.7393063E+08  0.5369895E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=22
  0.4150452E+04  0.7393063E+08  0.5613981E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=23
  0.4330906E+04  0.7393063E+08  0.5858067E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=24
  0.4511361E+04  0.7393063E+08  0.6102153E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=25
  0.4691815E+04  0.7393063E+08  0.6346239E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=26
  0.4872269E+04  0.7393063E+08  0.6590326E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=27
  0.5052724E+04  0.7393063E+08  0.6834412E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=28
  0.5233178E+04  0.7393063E+08  0.7078498E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=29
  0.5413633E+04  0.7393063E+08  0.7322584E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=30
  0.5594087E+04  0.7393063E+08  0.7566670E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=31
  0.5774542E+04  0.7393063E+08  0.7810756E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=32
  0.5954996E+04  0.7393063E+08  0.8054842E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=33
  0.6135450E+04  0.7393063E+08  0.8298928E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=34
  0.6315905E+04  0.7393063E+08  0.8543015E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=35
  0.6496359E+04  0.7393063E+08  0.8787101E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=36
  0.6676814E+04  0.7393063E+08  0.9031187E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=37
  0.6857268E+04  0.7393063E+08  0.9275273E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=38
  0.7037723E+04  0.7393063E+08  0.9519359E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=39
  0.7398631E+04  0.7393063E+08  0.1000753E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=40
  0.7759540E+04  0.7393063E+08  0.1049570E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=41
  0.8096301E+04  0.7371078E+08  0.1098388E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=42
  0.8379532E+04  0.7304303E+08  0.1147205E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=43
  0.8629985E+04  0.7215574E+08  0.1196022E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=44
  0.8856625E+04  0.7114674E+08  0.1244839E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=45
  0.9063899E+04  0.7006419E+08  0.1293656E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=46
  0.9254935E+04  0.6893941E+08  0.1342474E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=47
  0.9432152E+04  0.6779425E+08  0.1391291E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=48
  0.9596392E+04  0.6663661E+08  0.1440108E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=49
  0.9750216E+04  0.6548492E+08  0.1488925E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=50
  0.9894657E+04  0.6434534E+08  0.1537743E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=51
  0.1003005E+05  0.6321884E+08  0.1586560E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=52
  0.1015798E+05  0.6211398E+08  0.1635377E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=53
  0.1027891E+05  0.6103161E+08  0.1684194E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=54
  0.1039303E+05  0.5997094E+08  0.1733012E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=55
  0.1049632E+05  0.5890758E+08  0.1781829E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=56
  0.1058719E+05  0.5783309E+08  0.1830646E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=57
  0.1066746E+05  0.5675800E+08  0.1879463E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=58
  0.1073905E+05  0.5569237E+08  0.1928280E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=59
  0.1080306E+05  0.5464100E+08  0.1977098E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=60
  0.1086093E+05  0.5361000E+08  0.2025915E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=61
  0.1091440E+05  0.5260632E+08  0.2074732E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=62
  0.1096352E+05  0.5162827E+08  0.2123549E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=63
  0.1100842E+05  0.5067480E+08  0.2172367E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=64
  0.1105013E+05  0.4974882E+08  0.2221184E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=65
  0.1108824E+05  0.4884684E+08  0.2270001E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=66
  0.1112445E+05  0.4797467E+08  0.2318818E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=67
  0.1115736E+05  0.4712447E+08  0.2367635E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=68
  0.1118850E+05  0.4630134E+08  0.2416453E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=69
  0.1121752E+05  0.4550218E+08  0.2465270E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=70
  0.1124464E+05  0.4472653E+08  0.2514087E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=71
  0.1127015E+05  0.4397414E+08  0.2562904E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=72
  0.1129415E+05  0.4324409E+08  0.2611722E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=73
  0.1131651E+05  0.4253464E+08  0.2660539E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=74
  0.1133789E+05  0.4184717E+08  0.2709356E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=75
  0.1135766E+05  0.4117821E+08  0.2758173E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=76
  0.1137655E+05  0.4052936E+08  0.2806991E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=77
  0.1139456E+05  0.3989961E+08  0.2855808E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=78
  0.1141140E+05  0.3928701E+08  0.2904625E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=79
  0.1147052E+05  0.3700294E+08  0.3099894E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=80
  0.1151940E+05  0.3495852E+08  0.3295163E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=81
  0.1155990E+05  0.3311882E+08  0.3490432E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=82
  0.1159363E+05  0.3145569E+08  0.3685701E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=83
  0.1162200E+05  0.2994613E+08  0.3880969E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=84
  0.1164625E+05  0.2857107E+08  0.4076238E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=85
  0.1166743E+05  0.2731454E+08  0.4271507E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=86
  0.1168602E+05  0.2616209E+08  0.4466776E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=87
  0.1170184E+05  0.2510023E+08  0.4662045E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=88
  0.1171623E+05  0.2412079E+08  0.4857314E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=89
    3                                                                                                   Line 3c : Number of axial thrusts for LRFD analyses
  125            0.1999106E+03  0.1191412E+05                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 2, Thrust 1
  0.2329395E+03  0.3727032E+09  0.6250000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=1
  0.4658736E+03  0.3726989E+09  0.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=2
  0.6987969E+03  0.3726917E+09  0.1875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=3
  0.9317039E+03  0.3726816E+09  0.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=4
  0.1164511E+04  0.3726436E+09  0.3125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=5
  0.1396911E+04  0.3725096E+09  0.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=6
  0.1628688E+04  0.3722715E+09  0.4375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=7
  0.1859733E+04  0.3719466E+09  0.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=8
  0.2089989E+04  0.3715536E+09  0.5625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=9
  0.2319426E+04  0.3711081E+09  0.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=10
  0.2548025E+04  0.3706218E+09  0.6875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=11
  0.2775776E+04  0.3701035E+09  0.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=12
  0.3002672E+04  0.3695597E+09  0.8125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=13
  0.3228709E+04  0.3689953E+09  0.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=14
  0.3228709E+04  0.3443956E+09  0.9375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=15
  0.3228709E+04  0.3228709E+09  0.1000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=16
  0.3228709E+04  0.3038785E+09  0.1062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=17
  0.3228709E+04  0.2869963E+09  0.1125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=18
  0.3228709E+04  0.2718913E+09  0.1187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=19
  0.3228709E+04  0.2582967E+09  0.1250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=20
  0.3228709E+04  0.2459969E+09  0.1312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=21
  0.3228709E+04  0.2348152E+09  0.1375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=22
  0.3228709E+04  0.2246058E+09  0.1437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=23
  0.3228709E+04  0.2152472E+09  0.1500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=24
  0.3228709E+04  0.2066374E+09  0.1562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=25
  0.3228709E+04  0.1986898E+09  0.1625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=26
  0.3228709E+04  0.1913309E+09  0.1687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=27
  0.3228709E+04  0.1844976E+09  0.1750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=28
  0.3228709E+04  0.1781357E+09  0.1812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=29
  0.3228709E+04  0.1721978E+09  0.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=30
  0.3228709E+04  0.1666430E+09  0.1937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=31
  0.3228709E+04  0.1614354E+09  0.2000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=32
  0.3278255E+04  0.1589457E+09  0.2062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=33
  0.3331263E+04  0.1567653E+09  0.2125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=34
  0.3383892E+04  0.1546922E+09  0.2187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=35
  0.3436483E+04  0.1527326E+09  0.2250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=36
  0.3488559E+04  0.1508566E+09  0.2312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=37
  0.3540428E+04  0.1490707E+09  0.2375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=38
  0.3592259E+04  0.1473747E+09  0.2437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=39
  0.3694942E+04  0.1441929E+09  0.2562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=40
  0.3797205E+04  0.1412914E+09  0.2687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=41
  0.3898437E+04  0.1386111E+09  0.2812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=42
  0.3999417E+04  0.1361504E+09  0.2937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=43
  0.4099664E+04  0.1338666E+09  0.3062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=44
  0.4199508E+04  0.1317493E+09  0.3187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=45
  0.4299168E+04  0.1297862E+09  0.3312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=46
  0.4398012E+04  0.1279422E+09  0.3437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=47
  0.4496721E+04  0.1262237E+09  0.3562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=48
  0.4595294E+04  0.1246181E+09  0.3687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=49
  0.4693215E+04  0.1231007E+09  0.3812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=50
  0.4790923E+04  0.1216742E+09  0.3937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=51
  0.4888499E+04  0.1203323E+09  0.4062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=52
  0.4985941E+04  0.1190673E+09  0.4187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=53
  0.5082828E+04  0.1178627E+09  0.4312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=54
  0.5179529E+04  0.1167218E+09  0.4437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=55
  0.5276099E+04  0.1156405E+09  0.4562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=56
  0.5372538E+04  0.1146141E+09  0.4687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=57
  0.5468845E+04  0.1136383E+09  0.4812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=58
  0.5564742E+04  0.1127036E+09  0.4937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=59
  0.5660421E+04  0.1118108E+09  0.5062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=60
  0.5755971E+04  0.1109585E+09  0.5187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=61
  0.5851391E+04  0.1101438E+09  0.5312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=62
  0.5946681E+04  0.1093642E+09  0.5437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=63
  0.6041840E+04  0.1086173E+09  0.5562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=64
  0.6136867E+04  0.1079010E+09  0.5687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=65
  0.6231536E+04  0.1072092E+09  0.5812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=66
  0.6326038E+04  0.1065438E+09  0.5937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=67
  0.6420411E+04  0.1059037E+09  0.6062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=68
  0.6514654E+04  0.1052873E+09  0.6187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=69
  0.6608765E+04  0.1046933E+09  0.6312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=70
  0.6702745E+04  0.1041203E+09  0.6437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=71
  0.6796592E+04  0.1035671E+09  0.6562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=72
  0.6890307E+04  0.1030326E+09  0.6687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=73
  0.6983888E+04  0.1025158E+09  0.6812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=74
  0.7077334E+04  0.1020156E+09  0.6937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=75
  0.7170505E+04  0.1015293E+09  0.7062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=76
  0.7263518E+04  0.1010576E+09  0.7187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=77
  0.7356398E+04  0.1006003E+09  0.7312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=78
  0.7449143E+04  0.1001566E+09  0.7437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=79
  0.7818775E+04  0.9850426E+08  0.7937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=80
  0.8186208E+04  0.9702173E+08  0.8437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=81
  0.8551392E+04  0.9567991E+08  0.8937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=82
  0.8914073E+04  0.9445375E+08  0.9437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=83
  0.9248769E+04  0.9306937E+08  0.9937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=84
  0.9534548E+04  0.9134896E+08  0.1043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=85
  0.9752990E+04  0.8917020E+08  0.1093750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=86
  0.9905100E+04  0.8660197E+08  0.1143750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=87
  0.1005493E+05  0.8422979E+08  0.1193750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=88
  0.1020361E+05  0.8203911E+08  0.1243750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=89
  0.1035115E+05  0.8000891E+08  0.1293750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=90
  0.1049753E+05  0.7812112E+08  0.1343750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=91
  0.1063645E+05  0.7631532E+08  0.1393750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=92
  0.1072949E+05  0.7431685E+08  0.1443750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=93
  0.1079176E+05  0.7224611E+08  0.1493750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=94
  0.1085072E+05  0.7028809E+08  0.1543750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=95
  0.1090884E+05  0.6844764E+08  0.1593750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=96
  0.1096500E+05  0.6670721E+08  0.1643750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=97
  0.1102050E+05  0.6506568E+08  0.1693750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=98
  0.1107533E+05  0.6351445E+08  0.1743750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=99
  0.1112948E+05  0.6204589E+08  0.1793750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=100
  0.1118294E+05  0.6065321E+08  0.1843750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=101
  0.1123504E+05  0.5932697E+08  0.1893750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=102
  0.1128608E+05  0.5806344E+08  0.1943750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=103
  0.1133633E+05  0.5685935E+08  0.1993750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=104
  0.1138586E+05  0.5571062E+08  0.2043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=105
  0.1143453E+05  0.5461267E+08  0.2093750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=106
  0.1148249E+05  0.5356265E+08  0.2143750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=107
  0.1152963E+05  0.5255673E+08  0.2193750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=108
  0.1157607E+05  0.5159251E+08  0.2243750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=109
  0.1162170E+05  0.5066681E+08  0.2293750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=110
  0.1166242E+05  0.4975964E+08  0.2343750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=111
  0.1169857E+05  0.4887130E+08  0.2393750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=112
  0.1172619E+05  0.4798442E+08  0.2443750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=113
  0.1174585E+05  0.4710114E+08  0.2493750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=114
  0.1176115E+05  0.4623546E+08  0.2543750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=115
  0.1177272E+05  0.4538881E+08  0.2593750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=116
  0.1178364E+05  0.4457169E+08  0.2643750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=117
  0.1179438E+05  0.4378424E+08  0.2693750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=118
  0.1180494E+05  0.4302483E+08  0.2743750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=119
  0.1185849E+05  0.3896012E+08  0.3043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=120
  0.1190612E+05  0.3560709E+08  0.3343750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=121
  0.1194687E+05  0.3278730E+08  0.3643750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=122
  0.1198166E+05  0.3038139E+08  0.3943750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=123
  0.1200896E+05  0.2829798E+08  0.4243750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=124
  0.1202985E+05  0.2647559E+08  0.4543750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=125
  125            0.2034235E+03  0.1195015E+05                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 2, Thrust 2
  0.2328507E+03  0.3725611E+09  0.6250000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=1
  0.4656960E+03  0.3725568E+09  0.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=2
  0.6985305E+03  0.3725496E+09  0.1875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=3
  0.9313487E+03  0.3725395E+09  0.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=4
  0.1164083E+04  0.3725065E+09  0.3125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=5
  0.1396435E+04  0.3723827E+09  0.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=6
  0.1628180E+04  0.3721555E+09  0.4375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=7
  0.1859203E+04  0.3718406E+09  0.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=8
  0.2089443E+04  0.3714566E+09  0.5625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=9
  0.2318867E+04  0.3710187E+09  0.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=10
  0.2547456E+04  0.3705391E+09  0.6875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=11
  0.2775199E+04  0.3700265E+09  0.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=12
  0.3002088E+04  0.3694877E+09  0.8125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=13
  0.3228118E+04  0.3689277E+09  0.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=14
  0.3228118E+04  0.3443325E+09  0.9375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=15
  0.3228118E+04  0.3228118E+09  0.1000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=16
  0.3228118E+04  0.3038228E+09  0.1062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=17
  0.3228118E+04  0.2869438E+09  0.1125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=18
  0.3228118E+04  0.2718415E+09  0.1187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=19
  0.3228118E+04  0.2582494E+09  0.1250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=20
  0.3228118E+04  0.2459518E+09  0.1312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=21
  0.3228118E+04  0.2347722E+09  0.1375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=22
  0.3228118E+04  0.2245647E+09  0.1437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=23
  0.3228118E+04  0.2152078E+09  0.1500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=24
  0.3228118E+04  0.2065995E+09  0.1562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=25
  0.3228118E+04  0.1986534E+09  0.1625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=26
  0.3228118E+04  0.1912959E+09  0.1687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=27
  0.3228118E+04  0.1844639E+09  0.1750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=28
  0.3228118E+04  0.1781030E+09  0.1812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=29
  0.3228118E+04  0.1721663E+09  0.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=30
  0.3228118E+04  0.1666125E+09  0.1937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=31
  0.3250322E+04  0.1625161E+09  0.2000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=32
  0.3303734E+04  0.1601810E+09  0.2062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=33
  0.3357105E+04  0.1579814E+09  0.2125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=34
  0.3409782E+04  0.1558758E+09  0.2187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=35
  0.3462353E+04  0.1538824E+09  0.2250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=36
  0.3514848E+04  0.1519934E+09  0.2312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=37
  0.3566698E+04  0.1501767E+09  0.2375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=38
  0.3618509E+04  0.1484517E+09  0.2437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=39
  0.3721578E+04  0.1452323E+09  0.2562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=40
  0.3823803E+04  0.1422810E+09  0.2687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=41
  0.3925405E+04  0.1395700E+09  0.2812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=42
  0.4026348E+04  0.1370672E+09  0.2937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=43
  0.4126949E+04  0.1347575E+09  0.3062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=44
  0.4226755E+04  0.1326041E+09  0.3187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=45
  0.4326423E+04  0.1306090E+09  0.3312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=46
  0.4425556E+04  0.1287434E+09  0.3437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=47
  0.4524228E+04  0.1269959E+09  0.3562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=48
  0.4622764E+04  0.1253631E+09  0.3687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=49
  0.4720997E+04  0.1238294E+09  0.3812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=50
  0.4818668E+04  0.1223789E+09  0.3937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=51
  0.4916207E+04  0.1210143E+09  0.4062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=52
  0.5013612E+04  0.1197281E+09  0.4187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=53
  0.5110786E+04  0.1185110E+09  0.4312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=54
  0.5207449E+04  0.1173510E+09  0.4437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=55
  0.5303982E+04  0.1162517E+09  0.4562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=56
  0.5400383E+04  0.1152082E+09  0.4687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=57
  0.5496653E+04  0.1142162E+09  0.4812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=58
  0.5592790E+04  0.1132717E+09  0.4937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=59
  0.5688448E+04  0.1123644E+09  0.5062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=60
  0.5783960E+04  0.1114980E+09  0.5187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=61
  0.5879342E+04  0.1106700E+09  0.5312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=62
  0.5974593E+04  0.1098776E+09  0.5437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=63
  0.6069713E+04  0.1091184E+09  0.5562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=64
  0.6164700E+04  0.1083903E+09  0.5687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=65
  0.6259556E+04  0.1076913E+09  0.5812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=66
  0.6354054E+04  0.1070156E+09  0.5937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=67
  0.6448387E+04  0.1063651E+09  0.6062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=68
  0.6542589E+04  0.1057388E+09  0.6187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=69
  0.6636661E+04  0.1051352E+09  0.6312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=70
  0.6730600E+04  0.1045530E+09  0.6437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=71
  0.6824407E+04  0.1039910E+09  0.6562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=72
  0.6918080E+04  0.1034479E+09  0.6687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=73
  0.7011620E+04  0.1029229E+09  0.6812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=74
  0.7105025E+04  0.1024148E+09  0.6937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=75
  0.7198294E+04  0.1019228E+09  0.7062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=76
  0.7291343E+04  0.1014448E+09  0.7187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=77
  0.7384180E+04  0.1009802E+09  0.7312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=78
  0.7476883E+04  0.1005295E+09  0.7437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=79
  0.7846340E+04  0.9885152E+08  0.7937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=80
  0.8213593E+04  0.9734629E+08  0.8437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=81
  0.8578594E+04  0.9598427E+08  0.8937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=82
  0.8941238E+04  0.9474160E+08  0.9437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=83
  0.9277503E+04  0.9335852E+08  0.9937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=84
  0.9563468E+04  0.9162604E+08  0.1043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=85
  0.9785445E+04  0.8946692E+08  0.1093750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=86
  0.9937423E+04  0.8688457E+08  0.1143750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=87
  0.1008747E+05  0.8450239E+08  0.1193750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=88
  0.1023602E+05  0.8229965E+08  0.1243750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=89
  0.1038342E+05  0.8025831E+08  0.1293750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=90
  0.1052965E+05  0.7836018E+08  0.1343750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=91
  0.1066924E+05  0.7655059E+08  0.1393750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=92
  0.1076499E+05  0.7456273E+08  0.1443750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=93
  0.1082757E+05  0.7248580E+08  0.1493750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=94
  0.1088641E+05  0.7051928E+08  0.1543750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=95
  0.1094458E+05  0.6867190E+08  0.1593750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=96
  0.1100095E+05  0.6692593E+08  0.1643750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=97
  0.1105634E+05  0.6527726E+08  0.1693750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=98
  0.1111105E+05  0.6371928E+08  0.1743750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=99
  0.1116508E+05  0.6224434E+08  0.1793750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=100
  0.1121841E+05  0.6084560E+08  0.1843750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=101
  0.1127085E+05  0.5951603E+08  0.1893750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=102
  0.1132176E+05  0.5824698E+08  0.1943750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=103
  0.1137186E+05  0.5703755E+08  0.1993750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=104
  0.1142126E+05  0.5588383E+08  0.2043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=105
  0.1146977E+05  0.5478099E+08  0.2093750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=106
  0.1151761E+05  0.5372645E+08  0.2143750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=107
  0.1156458E+05  0.5271605E+08  0.2193750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=108
  0.1161090E+05  0.5174775E+08  0.2243750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=109
  0.1165647E+05  0.5081840E+08  0.2293750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=110
  0.1169775E+05  0.4991039E+08  0.2343750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=111
  0.1173507E+05  0.4902378E+08  0.2393750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=112
  0.1176254E+05  0.4813317E+08  0.2443750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=113
  0.1178344E+05  0.4725191E+08  0.2493750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=114
  0.1179866E+05  0.4638295E+08  0.2543750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=115
  0.1181055E+05  0.4553466E+08  0.2593750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=116
  0.1182140E+05  0.4471452E+08  0.2643750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=117
  0.1183207E+05  0.4392417E+08  0.2693750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=118
  0.1184256E+05  0.4316194E+08  0.2743750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=119
  0.1189624E+05  0.3908416E+08  0.3043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=120
  0.1194351E+05  0.3571889E+08  0.3343750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=121
  0.1198448E+05  0.3289051E+08  0.3643750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=122
  0.1201880E+05  0.3047556E+08  0.3943750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=123
  0.1204547E+05  0.2838402E+08  0.4243750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=124
  0.1206567E+05  0.2655444E+08  0.4543750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=125
  124            0.3154801E+03  0.1307371E+05                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 2, Thrust 3
  0.2299995E+03  0.3679992E+09  0.6250000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=1
  0.4599935E+03  0.3679948E+09  0.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=2
  0.6899766E+03  0.3679875E+09  0.1875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=3
  0.9199432E+03  0.3679773E+09  0.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=4
  0.1149888E+04  0.3679641E+09  0.3125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=5
  0.1379805E+04  0.3679481E+09  0.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=6
  0.1609674E+04  0.3679255E+09  0.4375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=7
  0.1839325E+04  0.3678651E+09  0.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=8
  0.2068542E+04  0.3677408E+09  0.5625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=9
  0.2297180E+04  0.3675488E+09  0.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=10
  0.2525147E+04  0.3672941E+09  0.6875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=11
  0.2752383E+04  0.3669844E+09  0.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=12
  0.2978846E+04  0.3666272E+09  0.8125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=13
  0.3204511E+04  0.3662298E+09  0.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=14
  0.3429357E+04  0.3657981E+09  0.9375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=15
  0.3653373E+04  0.3653373E+09  0.1000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=16
  0.3653373E+04  0.3438469E+09  0.1062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=17
  0.3653373E+04  0.3247443E+09  0.1125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=18
  0.3653373E+04  0.3076525E+09  0.1187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=19
  0.3653373E+04  0.2922698E+09  0.1250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=20
  0.3653373E+04  0.2783522E+09  0.1312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=21
  0.3653373E+04  0.2656999E+09  0.1375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=22
  0.3653373E+04  0.2541477E+09  0.1437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=23
  0.3653373E+04  0.2435582E+09  0.1500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=24
  0.3653373E+04  0.2338159E+09  0.1562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=25
  0.3653373E+04  0.2248230E+09  0.1625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=26
  0.3685290E+04  0.2183876E+09  0.1687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=27
  0.3750211E+04  0.2142978E+09  0.1750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=28
  0.3814182E+04  0.2104376E+09  0.1812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=29
  0.3876974E+04  0.2067719E+09  0.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=30
  0.3938671E+04  0.2032862E+09  0.1937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=31
  0.3999888E+04  0.1999944E+09  0.2000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=32
  0.4059770E+04  0.1968373E+09  0.2062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=33
  0.4119476E+04  0.1938577E+09  0.2125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=34
  0.4178008E+04  0.1909947E+09  0.2187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=35
  0.4236488E+04  0.1882883E+09  0.2250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=36
  0.4293768E+04  0.1856764E+09  0.2312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=37
  0.4350975E+04  0.1831989E+09  0.2375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=38
  0.4407402E+04  0.1808165E+09  0.2437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=39
  0.4519279E+04  0.1763621E+09  0.2562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=40
  0.4629034E+04  0.1722431E+09  0.2687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=41
  0.4737482E+04  0.1684438E+09  0.2812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=42
  0.4845020E+04  0.1649368E+09  0.2937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=43
  0.4950719E+04  0.1616561E+09  0.3062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=44
  0.5055975E+04  0.1586188E+09  0.3187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=45
  0.5159805E+04  0.1557677E+09  0.3312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=46
  0.5263343E+04  0.1531154E+09  0.3437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=47
  0.5365488E+04  0.1506102E+09  0.3562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=48
  0.5467460E+04  0.1482701E+09  0.3687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=49
  0.5568446E+04  0.1460576E+09  0.3812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=50
  0.5668903E+04  0.1439721E+09  0.3937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=51
  0.5769192E+04  0.1420109E+09  0.4062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=52
  0.5868381E+04  0.1401404E+09  0.4187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=53
  0.5967316E+04  0.1383725E+09  0.4312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=54
  0.6066088E+04  0.1367006E+09  0.4437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=55
  0.6164138E+04  0.1351044E+09  0.4562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=56
  0.6261708E+04  0.1335831E+09  0.4687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=57
  0.6359118E+04  0.1321375E+09  0.4812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=58
  0.6456368E+04  0.1307619E+09  0.4937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=59
  0.6552931E+04  0.1294406E+09  0.5062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=60
  0.6649126E+04  0.1281759E+09  0.5187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=61
  0.6745164E+04  0.1269678E+09  0.5312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=62
  0.6841044E+04  0.1258123E+09  0.5437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=63
  0.6936766E+04  0.1247059E+09  0.5562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=64
  0.7031775E+04  0.1236356E+09  0.5687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=65
  0.7126582E+04  0.1226079E+09  0.5812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=66
  0.7221234E+04  0.1216208E+09  0.5937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=67
  0.7315730E+04  0.1206718E+09  0.6062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=68
  0.7410069E+04  0.1197587E+09  0.6187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=69
  0.7504251E+04  0.1188792E+09  0.6312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=70
  0.7597848E+04  0.1180248E+09  0.6437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=71
  0.7691246E+04  0.1171999E+09  0.6562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=72
  0.7784489E+04  0.1164036E+09  0.6687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=73
  0.7877577E+04  0.1156342E+09  0.6812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=74
  0.7970508E+04  0.1148902E+09  0.6937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=75
  0.8063283E+04  0.1141704E+09  0.7062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=76
  0.8155899E+04  0.1134734E+09  0.7187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=77
  0.8248344E+04  0.1127979E+09  0.7312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=78
  0.8340294E+04  0.1121384E+09  0.7437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=79
  0.8706534E+04  0.1096886E+09  0.7937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=80
  0.9070233E+04  0.1074991E+09  0.8437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=81
  0.9430861E+04  0.1055201E+09  0.8937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=82
  0.9788448E+04  0.1037187E+09  0.9437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=83
  0.1014339E+05  0.1020718E+09  0.9937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=84
  0.1046120E+05  0.1002270E+09  0.1043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=85
  0.1073949E+05  0.9818965E+08  0.1093750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=86
  0.1094945E+05  0.9573292E+08  0.1143750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=87
  0.1109892E+05  0.9297524E+08  0.1193750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=88
  0.1124686E+05  0.9042704E+08  0.1243750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=89
  0.1139191E+05  0.8805342E+08  0.1293750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=90
  0.1153557E+05  0.8584608E+08  0.1343750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=91
  0.1167780E+05  0.8378689E+08  0.1393750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=92
  0.1181743E+05  0.8185234E+08  0.1443750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=93
  0.1193081E+05  0.7987150E+08  0.1493750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=94
  0.1200179E+05  0.7774440E+08  0.1543750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=95
  0.1205944E+05  0.7566710E+08  0.1593750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=96
  0.1211622E+05  0.7371085E+08  0.1643750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=97
  0.1217089E+05  0.7185764E+08  0.1693750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=98
  0.1222421E+05  0.7010300E+08  0.1743750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=99
  0.1227660E+05  0.6844098E+08  0.1793750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=100
  0.1232802E+05  0.6686382E+08  0.1843750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=101
  0.1237837E+05  0.6536435E+08  0.1893750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=102
  0.1242724E+05  0.6393433E+08  0.1943750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=103
  0.1247446E+05  0.6256784E+08  0.1993750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=104
  0.1252097E+05  0.6126467E+08  0.2043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=105
  0.1256644E+05  0.6001881E+08  0.2093750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=106
  0.1261126E+05  0.5882802E+08  0.2143750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=107
  0.1265514E+05  0.5768725E+08  0.2193750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=108
  0.1269838E+05  0.5659443E+08  0.2243750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=109
  0.1274086E+05  0.5554598E+08  0.2293750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=110
  0.1278209E+05  0.5453691E+08  0.2343750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=111
  0.1282268E+05  0.5356735E+08  0.2393750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=112
  0.1286250E+05  0.5263428E+08  0.2443750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=113
  0.1289988E+05  0.5172884E+08  0.2493750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=114
  0.1293528E+05  0.5085124E+08  0.2543750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=115
  0.1296266E+05  0.4997651E+08  0.2593750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=116
  0.1298670E+05  0.4912228E+08  0.2643750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=117
  0.1300253E+05  0.4826926E+08  0.2693750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=118
  0.1301581E+05  0.4743803E+08  0.2743750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=119
  0.1306785E+05  0.4293340E+08  0.3043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=120
  0.1310989E+05  0.3920715E+08  0.3343750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=121
  0.1313803E+05  0.3605634E+08  0.3643750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=122
  0.1315556E+05  0.3335799E+08  0.3943750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=123
  0.1315556E+05  0.3099984E+08  0.4243750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=124
    0                                                                                                   Line 6 : number of output p-y curves
    3  101    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
    1    1                                                                                              Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed
  0.0000000E+00  0.5112347E+00  0.3500000E+06  0.7418128E+05  0.0000000E+00  0.7393063E+11              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+01  0.4670970E+00  0.8966373E+06  0.7338162E+05 -0.2221275E+03  0.7393063E+11              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+02  0.4235880E+00  0.1431581E+07  0.7074991E+05 -0.5089030E+03  0.7393063E+11              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+02  0.3810828E+00  0.1939858E+07  0.6595623E+05 -0.8226732E+03  0.7393063E+11              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+02  0.3399379E+00  0.2405102E+07  0.5892593E+05 -0.1130190E+04  0.7393063E+11              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.3004794E+00  0.2811277E+07  0.5011196E+05 -0.1318133E+04  0.7393063E+11              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+02  0.2629921E+00  0.3148561E+07  0.4036789E+05 -0.1388552E+04  0.7393063E+11              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+02  0.2277127E+00  0.3413236E+07  0.3030449E+05 -0.1406838E+04  0.7393063E+11              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+02  0.1948266E+00  0.3604300E+07  0.2027295E+05 -0.1379700E+04  0.7393063E+11              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+02  0.1644678E+00  0.3723124E+07  0.1057498E+05 -0.1314180E+04  0.7393063E+11              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.1367196E+00  0.3773078E+07  0.1461181E+04 -0.1217431E+04  0.7393063E+11              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7920000E+02  0.1116172E+00  0.3759171E+07 -0.6869045E+04 -0.1096520E+04  0.7393063E+11              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8640000E+02  0.8915064E-01  0.3687671E+07 -0.1426619E+05 -0.9582416E+03  0.7393063E+11              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9360000E+02  0.6926989E-01  0.3565761E+07 -0.2062814E+05 -0.8089669E+03  0.7393063E+11              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1008000E+03  0.5188944E-01  0.3401205E+07 -0.2589668E+05 -0.6545168E+03  0.7393063E+11              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.3689391E-01  0.3202042E+07 -0.3005318E+05 -0.5000665E+03  0.7393063E+11              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1152000E+03  0.2414364E-01  0.2976317E+07 -0.3311371E+05 -0.3500822E+03  0.7393063E+11              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1224000E+03  0.1348036E-01  0.2731852E+07 -0.3512384E+05 -0.2082861E+03  0.7393063E+11              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1296000E+03  0.4732650E-02  0.2476045E+07 -0.3615321E+05 -0.7765091E+02  0.7393063E+11              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1368000E+03 -0.2278864E-02  0.2215720E+07 -0.3629026E+05  0.3958211E+02  0.7393063E+11              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03 -0.7736720E-02  0.1957006E+07 -0.3566151E+05  0.1350721E+03  0.7393063E+11              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1512000E+03 -0.1182233E-01  0.1704904E+07 -0.3448643E+05  0.1913375E+03  0.7393063E+11              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1584000E+03 -0.1471246E-01  0.1462382E+07 -0.3293962E+05  0.2383314E+03  0.7393063E+11              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1656000E+03 -0.1657717E-01  0.1231924E+07 -0.3107906E+05  0.2784916E+03  0.7393063E+11              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1728000E+03 -0.1757806E-01  0.1015657E+07 -0.2895105E+05  0.3126234E+03  0.7393063E+11              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03 -0.1786678E-01  0.8153949E+06 -0.2659797E+05  0.3410096E+03  0.7393063E+11              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1872000E+03 -0.1758374E-01  0.6326482E+06 -0.2406084E+05  0.3637489E+03  0.7393063E+11              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1944000E+03 -0.1685709E-01  0.4686322E+06 -0.2138013E+05  0.3808922E+03  0.7393063E+11              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2016000E+03 -0.1580183E-01  0.3242684E+06 -0.1859590E+05  0.3925048E+03  0.7393063E+11              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2088000E+03 -0.1451920E-01  0.2001874E+06 -0.1575696E+05  0.3960887E+03  0.7393063E+11              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03 -0.1309620E-01  0.9659990E+05 -0.1299676E+05  0.3706350E+03  0.7393063E+11              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2232000E+03 -0.1160546E-01  0.1220684E+05 -0.1043720E+05  0.3403530E+03  0.7393063E+11              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2304000E+03 -0.1010616E-01 -0.5454475E+05 -0.8107426E+04  0.3068066E+03  0.7393063E+11              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2376000E+03 -0.8645114E-02 -0.1053806E+06 -0.6025829E+04  0.2714148E+03  0.7393063E+11              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2448000E+03 -0.7257956E-02 -0.1421254E+06 -0.4201191E+04  0.2354291E+03  0.7393063E+11              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03 -0.5970457E-02 -0.1666372E+06 -0.2633932E+04  0.1999207E+03  0.7393063E+11              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2592000E+03 -0.4799803E-02 -0.1807520E+06 -0.1317425E+04  0.1657757E+03  0.7393063E+11              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2664000E+03 -0.3755891E-02 -0.1862369E+06 -0.2393244E+03  0.1336966E+03  0.7393063E+11              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2736000E+03 -0.2842569E-02 -0.1847539E+06  0.6171380E+03  0.1042097E+03  0.7393063E+11              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2808000E+03 -0.2058796E-02 -0.1778320E+06  0.1271933E+04  0.7767777E+02  0.7393063E+11              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03 -0.1399718E-02 -0.1668478E+06  0.1747108E+04  0.5431533E+02  0.7393063E+11              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2952000E+03 -0.8576337E-03 -0.1530147E+06  0.2065786E+04  0.3420645E+02  0.7393063E+11              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3024000E+03 -0.4228428E-03 -0.1373778E+06  0.2251296E+04  0.1732402E+02  0.7393063E+11              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3096000E+03 -0.8438094E-04 -0.1208156E+06  0.2326440E+04  0.3549187E+01  0.7393063E+11              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3168000E+03  0.1693653E-03 -0.1040452E+06  0.2312903E+04 -0.7309481E+01  0.7393063E+11              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03  0.3501553E-03 -0.8763314E+05  0.2230796E+04 -0.1549792E+02  0.7393063E+11              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3312000E+03  0.4694971E-03 -0.7200700E+05  0.2098323E+04 -0.2129999E+02  0.7393063E+11              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3384000E+03  0.5383478E-03 -0.5747071E+05  0.1931562E+04 -0.2502277E+02  0.7393063E+11              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3456000E+03  0.5669001E-03 -0.4422017E+05  0.1744337E+04 -0.2698399E+02  0.7393063E+11              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3528000E+03  0.5644454E-03 -0.3235967E+05  0.1548189E+04 -0.2750158E+02  0.7393063E+11              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03  0.5393001E-03 -0.2191841E+05  0.1352395E+04 -0.2688556E+02  0.7393063E+11              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3672000E+03  0.4987857E-03 -0.1286653E+05  0.1164053E+04 -0.2543193E+02  0.3692836E+12              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3744000E+03  0.4564650E-03 -0.5132531E+04  0.9868366E+03 -0.2379471E+02  0.3692836E+12              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3816000E+03  0.4134239E-03  0.1368154E+04  0.8218862E+03 -0.2202485E+02  0.3692836E+12              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3888000E+03  0.3705748E-03  0.6727017E+04  0.6699890E+03 -0.2016883E+02  0.3692836E+12              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03  0.3286701E-03  0.1104006E+05  0.5316148E+03 -0.1826843E+02  0.3692836E+12              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4032000E+03  0.2883152E-03  0.1440563E+05  0.4069503E+03 -0.1636059E+02  0.3692836E+12              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4104000E+03  0.2499825E-03  0.1692249E+05  0.2959335E+03 -0.1447741E+02  0.3692836E+12              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4176000E+03  0.2140254E-03  0.1868816E+05  0.1982885E+03 -0.1264620E+02  0.3692836E+12              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4248000E+03  0.1806918E-03  0.1979751E+05  0.1135593E+03 -0.1088969E+02  0.3692836E+12              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03  0.1501373E-03  0.2034156E+05  0.4114228E+02 -0.9226157E+01  0.3692836E+12              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4392000E+03  0.1224384E-03  0.2040650E+05 -0.1968303E+02 -0.7669765E+01  0.3692836E+12              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4464000E+03  0.9760409E-04  0.2007304E+05 -0.6972518E+02 -0.6230831E+01  0.3692836E+12              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4536000E+03  0.7558768E-04  0.1941576E+05 -0.1098544E+03 -0.4916173E+01  0.3692836E+12              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4608000E+03  0.5629685E-04  0.1850286E+05 -0.1409787E+03 -0.3729466E+01  0.3692836E+12              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03  0.3960345E-04  0.1739589E+05 -0.1640226E+03 -0.2671615E+01  0.3692836E+12              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4752000E+03  0.2535208E-04  0.1614972E+05 -0.1799084E+03 -0.1741116E+01  0.3692836E+12              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4824000E+03  0.1336781E-04  0.1481265E+05 -0.1895404E+03 -0.9344281E+00  0.3692836E+12              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4896000E+03  0.3462945E-05  0.1342656E+05 -0.1937911E+03 -0.2463221E+00  0.3692836E+12              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4968000E+03 -0.4557106E-05  0.1202715E+05 -0.1934906E+03  0.3297793E+00  0.3692836E+12              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03 -0.1088879E-04  0.1064437E+05 -0.1894181E+03  0.8014872E+00  0.3692836E+12              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5112000E+03 -0.1572621E-04  0.9302704E+04 -0.1822950E+03  0.1177154E+01  0.3692836E+12              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5184000E+03 -0.1925772E-04  0.8021695E+04 -0.1727810E+03  0.1465609E+01  0.3692836E+12              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5256000E+03 -0.2166315E-04  0.6816343E+04 -0.1614715E+03  0.1675918E+01  0.3692836E+12              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5328000E+03 -0.2311170E-04  0.5697599E+04 -0.1488964E+03  0.1817177E+01  0.3692836E+12              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03 -0.2376042E-04  0.4672830E+04 -0.1355205E+03  0.1898333E+01  0.3692836E+12              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5472000E+03 -0.2375317E-04  0.3746285E+04 -0.1217456E+03  0.1928028E+01  0.3692836E+12              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5544000E+03 -0.2322001E-04  0.2919540E+04 -0.1079126E+03  0.1914479E+01  0.3692836E+12              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5616000E+03 -0.2227701E-04  0.2191924E+04 -0.9430515E+02  0.1865374E+01  0.3692836E+12              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5688000E+03 -0.2102631E-04  0.1560923E+04 -0.8115372E+02  0.1787803E+01  0.3692836E+12              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03 -0.1955649E-04  0.1022538E+04 -0.6864012E+02  0.1688197E+01  0.3692836E+12              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5832000E+03 -0.1794312E-04  0.5716295E+03 -0.5690232E+02  0.1572303E+01  0.3692836E+12              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5904000E+03 -0.1624951E-04  0.2022061E+03 -0.4603945E+02  0.1445160E+01  0.3692836E+12              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5976000E+03 -0.1452751E-04 -0.9230835E+02 -0.3611689E+02  0.1311106E+01  0.3692836E+12              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6048000E+03 -0.1281847E-04 -0.3188513E+03 -0.2717128E+02  0.1173786E+01  0.3692836E+12              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6120000E+03 -0.1115419E-04 -0.4845325E+03 -0.1921542E+02  0.1036175E+01  0.3692836E+12              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6192000E+03 -0.9557926E-05 -0.5964792E+03 -0.1224298E+02  0.9006145E+00  0.3692836E+12              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6264000E+03 -0.8045398E-05 -0.6617141E+03 -0.6232903E+01  0.7688512E+00  0.3692836E+12              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6336000E+03 -0.6625762E-05 -0.6870655E+03 -0.1153543E+01  0.6420822E+00  0.3692836E+12              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6408000E+03 -0.5302576E-05 -0.6791039E+03  0.3033579E+01  0.5210072E+00  0.3692836E+12              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+03 -0.4074722E-05 -0.6441063E+03  0.6370381E+01  0.4058822E+00  0.3692836E+12              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6552000E+03 -0.2937288E-05 -0.5880420E+03  0.8899236E+01  0.2965775E+00  0.3692836E+12              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6624000E+03 -0.1882404E-05 -0.5165797E+03  0.1066041E+02  0.1926369E+00  0.3692836E+12              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6696000E+03 -0.9000364E-06 -0.4351106E+03  0.1168993E+02  0.9334020E-01  0.3692836E+12              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6768000E+03  0.2125007E-07 -0.3487853E+03  0.1201791E+02 -0.2233051E-02  0.3692836E+12              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6840000E+03  0.8935740E-06 -0.2625619E+03  0.1166738E+02 -0.9513658E-01  0.3692836E+12              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6912000E+03  0.1729040E-05 -0.1812600E+03  0.1065353E+02 -0.1864878E+00  0.3692836E+12              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6984000E+03  0.2539060E-05 -0.1096183E+03  0.8983555E+01 -0.2773946E+00  0.3692836E+12              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7056000E+03  0.3333692E-05 -0.5235237E+02  0.6656976E+01 -0.3688773E+00  0.3692836E+12              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7128000E+03  0.4120975E-05 -0.1420698E+02  0.3666589E+01 -0.4617860E+00  0.3692836E+12              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+03  0.4906263E-05  0.0000000E+00  0.0000000E+00 -0.5567109E+00  0.3692836E+12              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for LRFD load case 1
    2    1                                                                                              Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed
  0.0000000E+00  0.3983339E+00  0.2374985E-06  0.5939504E+05  0.0000000E+00  0.7393063E+11              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+01  0.3653703E+00  0.4353895E+06  0.5915296E+05 -0.2072447E+03  0.7393063E+11              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+02  0.3327121E+00  0.8636093E+06  0.5720168E+05 -0.4747784E+03  0.7393063E+11              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+02  0.3006594E+00  0.1270736E+07  0.5323357E+05 -0.7674751E+03  0.7393063E+11              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+02  0.2694977E+00  0.1641546E+07  0.4758000E+05 -0.9429602E+03  0.7393063E+11              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.2394871E+00  0.1966895E+07  0.4090728E+05 -0.1050574E+04  0.7393063E+11              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+02  0.2108557E+00  0.2241162E+07  0.3362140E+05 -0.1113281E+04  0.7393063E+11              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+02  0.1837958E+00  0.2461063E+07  0.2602974E+05 -0.1135514E+04  0.7393063E+11              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+02  0.1584615E+00  0.2625417E+07  0.1840606E+05 -0.1122174E+04  0.7393063E+11              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+02  0.1349682E+00  0.2734895E+07  0.1098776E+05 -0.1078464E+04  0.7393063E+11              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.1133926E+00  0.2791749E+07  0.3974324E+04 -0.1009714E+04  0.7393063E+11              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7920000E+02  0.9377459E-01  0.2799537E+07 -0.2473094E+04 -0.9212356E+03  0.7393063E+11              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8640000E+02  0.7611959E-01  0.2762843E+07 -0.8230978E+04 -0.8181764E+03  0.7393063E+11              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9360000E+02  0.6040189E-01  0.2687015E+07 -0.1321186E+05 -0.7054022E+03  0.7393063E+11              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1008000E+03  0.4656832E-01  0.2577909E+07 -0.1736194E+05 -0.5873979E+03  0.7393063E+11              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.3454237E-01  0.2441656E+07 -0.2065807E+05 -0.4681934E+03  0.7393063E+11              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1152000E+03  0.2422851E-01  0.2284452E+07 -0.2310429E+05 -0.3513128E+03  0.7393063E+11              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1224000E+03  0.1551650E-01  0.2112377E+07 -0.2493811E+05 -0.2397466E+03  0.7393063E+11              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1296000E+03  0.8285685E-02  0.1928212E+07 -0.2624860E+05 -0.1359473E+03  0.7393063E+11              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1368000E+03  0.2406928E-02  0.1736756E+07 -0.2688852E+05 -0.4180647E+02  0.7393063E+11              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03 -0.2254021E-02  0.1542913E+07 -0.2689023E+05  0.4133036E+02  0.7393063E+11              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1512000E+03 -0.5833081E-02  0.1351019E+07 -0.2633598E+05  0.1126290E+03  0.7393063E+11              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1584000E+03 -0.8464810E-02  0.1164793E+07 -0.2531744E+05  0.1702988E+03  0.7393063E+11              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1656000E+03 -0.1027979E-01  0.9872480E+06 -0.2395459E+05  0.2082705E+03  0.7393063E+11              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1728000E+03 -0.1140251E-01  0.8203753E+06 -0.2233979E+05  0.2402851E+03  0.7393063E+11              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03 -0.1194999E-01  0.6658555E+06 -0.2051347E+05  0.2670258E+03  0.7393063E+11              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1872000E+03 -0.1203057E-01  0.5250944E+06 -0.1851254E+05  0.2887880E+03  0.7393063E+11              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1944000E+03 -0.1174296E-01  0.3992377E+06 -0.1640525E+05  0.2965712E+03  0.7393063E+11              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2016000E+03 -0.1117540E-01  0.2887050E+06 -0.1428091E+05  0.2935230E+03  0.7393063E+11              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2088000E+03 -0.1040540E-01  0.1933520E+06 -0.1220232E+05  0.2838628E+03  0.7393063E+11              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03 -0.9499823E-02  0.1126901E+06 -0.1021254E+05  0.2688541E+03  0.7393063E+11              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2232000E+03 -0.8515229E-02  0.4595140E+05 -0.8345650E+04  0.2497258E+03  0.7393063E+11              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2304000E+03 -0.7498414E-02 -0.7847326E+04 -0.6627134E+04  0.2276396E+03  0.7393063E+11              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2376000E+03 -0.6487101E-02 -0.4984423E+05 -0.5074442E+04  0.2036636E+03  0.7393063E+11              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2448000E+03 -0.5510739E-02 -0.8127692E+05 -0.3697739E+04  0.1787539E+03  0.7393063E+11              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03 -0.4591368E-02 -0.1034328E+06 -0.2500754E+04  0.1537419E+03  0.7393063E+11              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2592000E+03 -0.3744524E-02 -0.1176056E+06 -0.1481701E+04  0.1293285E+03  0.7393063E+11              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2664000E+03 -0.2980145E-02 -0.1250591E+06 -0.6342204E+03  0.1060827E+03  0.7393063E+11              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2736000E+03 -0.2303457E-02 -0.1269976E+06  0.5168160E+02  0.8444561E+02  0.7393063E+11              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2808000E+03 -0.1715819E-02 -0.1245424E+06  0.5887403E+03  0.6473736E+02  0.7393063E+11              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03 -0.1215511E-02 -0.1187155E+06  0.9915969E+03  0.4716725E+02  0.7393063E+11              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2952000E+03 -0.7984450E-03 -0.1104285E+06  0.1276044E+04  0.3184573E+02  0.7393063E+11              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3024000E+03 -0.4588115E-03 -0.1004766E+06  0.1458360E+04  0.1879767E+02  0.7393063E+11              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3096000E+03 -0.1896320E-03 -0.8953761E+05  0.1554746E+04  0.7976203E+01  0.7393063E+11              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3168000E+03  0.1676393E-04 -0.7817383E+05  0.1580856E+04 -0.7234988E+00  0.7393063E+11              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03  0.1683445E-03 -0.6683770E+05  0.1551428E+04 -0.7450951E+01  0.7393063E+11              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3312000E+03  0.2730587E-03 -0.5587939E+05  0.1480007E+04 -0.1238804E+02  0.7393063E+11              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3384000E+03  0.3385904E-03 -0.4555622E+05  0.1378754E+04 -0.1573791E+02  0.7393063E+11              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3456000E+03  0.3721781E-03 -0.3604316E+05  0.1258322E+04 -0.1771538E+02  0.7393063E+11              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3528000E+03  0.3804925E-03 -0.2744392E+05  0.1127807E+04 -0.1853881E+02  0.7393063E+11              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03  0.3695632E-03 -0.1980227E+05  0.9947418E+03 -0.1842372E+02  0.7393063E+11              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3672000E+03  0.3447486E-03 -0.1311321E+05  0.8651358E+03 -0.1757794E+02  0.3727032E+12              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3744000E+03  0.3181101E-03 -0.7335061E+04  0.7421582E+03 -0.1658251E+02  0.3727032E+12              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3816000E+03  0.2904513E-03 -0.2416364E+04  0.6267563E+03 -0.1547358E+02  0.3727032E+12              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3888000E+03  0.2624565E-03  0.1700243E+04  0.5196276E+03 -0.1428440E+02  0.3727032E+12              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03  0.2346981E-03  0.5076304E+04  0.4212410E+03 -0.1304520E+02  0.3727032E+12              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4032000E+03  0.2076458E-03  0.7775975E+04  0.3318596E+03 -0.1178297E+02  0.3727032E+12              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4104000E+03  0.1816751E-03  0.9864622E+04  0.2515636E+03 -0.1052147E+02  0.3727032E+12              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4176000E+03  0.1570764E-03  0.1140759E+05  0.1802739E+03 -0.9281235E+01  0.3727032E+12              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4248000E+03  0.1340645E-03  0.1246913E+05  0.1177748E+03 -0.8079617E+01  0.3727032E+12              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03  0.1127869E-03  0.1311152E+05  0.6373689E+02 -0.6930921E+01  0.3727032E+12              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4392000E+03  0.9333304E-04  0.1339427E+05  0.1773798E+02 -0.5846554E+01  0.3727032E+12              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4464000E+03  0.7574220E-04  0.1337361E+05 -0.2071639E+02 -0.4835216E+01  0.3727032E+12              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4536000E+03  0.6001152E-04  0.1310195E+05 -0.5217436E+02 -0.3903109E+01  0.3727032E+12              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4608000E+03  0.4610322E-04  0.1262763E+05 -0.7722059E+02 -0.3054174E+01  0.3727032E+12              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03  0.3395131E-04  0.1199466E+05 -0.9646079E+02 -0.2290327E+01  0.3727032E+12              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4752000E+03  0.2346777E-04  0.1124267E+05 -0.1105081E+03 -0.1611707E+01  0.3727032E+12              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4824000E+03  0.1454800E-04  0.1040684E+05 -0.1199712E+03 -0.1016924E+01  0.3727032E+12              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4896000E+03  0.7075725E-05  0.9518031E+04 -0.1254440E+03 -0.5033022E+00  0.3727032E+12              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4968000E+03  0.9273361E-06  0.8602895E+04 -0.1274975E+03 -0.6710755E-01  0.3727032E+12              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03 -0.4024460E-05  0.7684065E+04 -0.1266726E+03  0.2962271E+00  0.3727032E+12              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5112000E+03 -0.7907465E-05  0.6780398E+04 -0.1234754E+03  0.5918976E+00  0.3727032E+12              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5184000E+03 -0.1084737E-04  0.5907247E+04 -0.1183726E+03  0.8255391E+00  0.3727032E+12              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5256000E+03 -0.1296563E-04  0.5076743E+04 -0.1117897E+03  0.1003055E+01  0.3727032E+12              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5328000E+03 -0.1437775E-04  0.4298110E+04 -0.1041090E+03  0.1130463E+01  0.3727032E+12              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03 -0.1519204E-04  0.3577974E+04 -0.9566980E+02  0.1213764E+01  0.3727032E+12              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5472000E+03 -0.1550866E-04  0.2920669E+04 -0.8676847E+02  0.1258827E+01  0.3727032E+12              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5544000E+03 -0.1541904E-04  0.2328548E+04 -0.7766004E+02  0.1271293E+01  0.3727032E+12              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5616000E+03 -0.1500554E-04  0.1802274E+04 -0.6856000E+02  0.1256495E+01  0.3727032E+12              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5688000E+03 -0.1434136E-04  0.1341091E+04 -0.5964677E+02  0.1219402E+01  0.3727032E+12              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03 -0.1349064E-04  0.9430876E+03 -0.5106448E+02  0.1164568E+01  0.3727032E+12              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5832000E+03 -0.1250875E-04  0.6054323E+03 -0.4292605E+02  0.1096105E+01  0.3727032E+12              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5904000E+03 -0.1144265E-04  0.3245840E+03 -0.3531650E+02  0.1017659E+01  0.3727032E+12              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5976000E+03 -0.1033140E-04  0.9648292E+02 -0.2829626E+02  0.9324076E+00  0.3727032E+12              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6048000E+03 -0.9206724E-05 -0.8328453E+02 -0.2190459E+02  0.8430588E+00  0.3727032E+12              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6120000E+03 -0.8093638E-05 -0.2193457E+03 -0.1616287E+02  0.7518632E+00  0.3727032E+12              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6192000E+03 -0.7011060E-05 -0.3164248E+03 -0.1107789E+02  0.6606310E+00  0.3727032E+12              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6264000E+03 -0.5972495E-05 -0.3792489E+03 -0.6644894E+01  0.5707560E+00  0.3727032E+12              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6336000E+03 -0.4986680E-05 -0.4124755E+03 -0.2850494E+01  0.4832438E+00  0.3727032E+12              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6408000E+03 -0.4058237E-05 -0.4206405E+03  0.3246618E+00  0.3987440E+00  0.3727032E+12              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+03 -0.3188301E-05 -0.4081240E+03  0.2903450E+01  0.3175860E+00  0.3727032E+12              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6552000E+03 -0.2375133E-05 -0.3791336E+03  0.4910100E+01  0.2398168E+00  0.3727032E+12              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6624000E+03 -0.1614699E-05 -0.3377017E+03  0.6368309E+01  0.1652412E+00  0.3727032E+12              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6696000E+03 -0.9012364E-06 -0.2876951E+03  0.7299650E+01  0.9346465E-01  0.3727032E+12              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6768000E+03 -0.2277899E-06 -0.2328362E+03  0.7722296E+01  0.2393718E-01  0.3727032E+12              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6840000E+03  0.4132709E-06 -0.1767306E+03  0.7650070E+01 -0.4399991E-01  0.3727032E+12              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6912000E+03  0.1029750E-05 -0.1229015E+03  0.7091836E+01 -0.1110650E+00  0.3727032E+12              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6984000E+03  0.1629134E-05 -0.7482690E+02  0.6051259E+01 -0.1779844E+00  0.3727032E+12              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7056000E+03  0.2218111E-05 -0.3597716E+02  0.4526942E+01 -0.2454368E+00  0.3727032E+12              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7128000E+03  0.2802083E-05 -0.9849971E+01  0.2512990E+01 -0.3139944E+00  0.3727032E+12              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+03  0.3384686E-05  0.0000000E+00  0.0000000E+00 -0.3840583E+00  0.3727032E+12              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for LRFD load case 2
    3    1                                                                                              Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed
  0.0000000E+00  0.3704018E+00  0.2000000E+06  0.5566987E+05  0.0000000E+00  0.7393063E+11              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+01  0.3386538E+00  0.6076701E+06  0.5504707E+05 -0.2029991E+03  0.7393063E+11              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+02  0.3073319E+00  0.1005508E+07  0.5275345E+05 -0.4641181E+03  0.7393063E+11              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+02  0.2767151E+00  0.1379920E+07  0.4858426E+05 -0.7239909E+03  0.7393063E+11              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+02  0.2470659E+00  0.1717381E+07  0.4297379E+05 -0.8644724E+03  0.7393063E+11              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.2186209E+00  0.2010560E+07  0.3651715E+05 -0.9590394E+03  0.7393063E+11              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+02  0.1915858E+00  0.2254513E+07  0.2953107E+05 -0.1011539E+04  0.7393063E+11              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+02  0.1661314E+00  0.2446485E+07  0.2230255E+05 -0.1026381E+04  0.7393063E+11              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+02  0.1423926E+00  0.2585677E+07  0.1508542E+05 -0.1008379E+04  0.7393063E+11              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+02  0.1204668E+00  0.2673004E+07  0.8097926E+04 -0.9625899E+03  0.7393063E+11              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.1004153E+00  0.2710827E+07  0.1521639E+04 -0.8941564E+03  0.7393063E+11              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7920000E+02  0.8226465E-01  0.2702687E+07 -0.4498709E+04 -0.8081626E+03  0.7393063E+11              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8640000E+02  0.6600911E-01  0.2653044E+07 -0.9854306E+04 -0.7095033E+03  0.7393063E+11              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9360000E+02  0.5161388E-01  0.2567020E+07 -0.1447050E+05 -0.6027716E+03  0.7393063E+11              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1008000E+03  0.3901864E-01  0.2450160E+07 -0.1830428E+05 -0.4921687E+03  0.7393063E+11              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.2814145E-01  0.2308213E+07 -0.2134125E+05 -0.3814342E+03  0.7393063E+11              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1152000E+03  0.1888277E-01  0.2146942E+07 -0.2359209E+05 -0.2737997E+03  0.7393063E+11              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1224000E+03  0.1112952E-01  0.1971948E+07 -0.2513384E+05 -0.1719631E+03  0.7393063E+11              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1296000E+03  0.4759002E-02  0.1787887E+07 -0.2602501E+05 -0.7808328E+02  0.7393063E+11              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1368000E+03 -0.3578579E-03  0.1599524E+07 -0.2628373E+05  0.6215715E+01  0.7393063E+11              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03 -0.4353135E-02  0.1411255E+07 -0.2597400E+05  0.7982030E+02  0.7393063E+11              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1512000E+03 -0.7358842E-02  0.1226923E+07 -0.2517512E+05  0.1420894E+03  0.7393063E+11              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1584000E+03 -0.9504234E-02  0.1049781E+07 -0.2400581E+05  0.1827189E+03  0.7393063E+11              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1656000E+03 -0.1091352E-01  0.8819623E+06 -0.2257050E+05  0.2159808E+03  0.7393063E+11              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1728000E+03 -0.1170438E-01  0.7252139E+06 -0.2091410E+05  0.2441283E+03  0.7393063E+11              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03 -0.1198672E-01  0.5810176E+06 -0.1907217E+05  0.2675197E+03  0.7393063E+11              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1872000E+03 -0.1186165E-01  0.4506066E+06 -0.1707838E+05  0.2863109E+03  0.7393063E+11              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1944000E+03 -0.1142061E-01  0.3349737E+06 -0.1500931E+05  0.2884304E+03  0.7393063E+11              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2016000E+03 -0.1074470E-01  0.2342453E+06 -0.1295500E+05  0.2822106E+03  0.7393063E+11              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2088000E+03 -0.9904528E-02  0.1481133E+06 -0.1096633E+05  0.2701989E+03  0.7393063E+11              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03 -0.8960502E-02  0.7596721E+05 -0.9080687E+04  0.2535908E+03  0.7393063E+11              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2232000E+03 -0.7963208E-02  0.1695647E+05 -0.7327028E+04  0.2335367E+03  0.7393063E+11              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2304000E+03 -0.6954025E-02 -0.2995015E+05 -0.5726289E+04  0.2111128E+03  0.7393063E+11              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2376000E+03 -0.5965842E-02 -0.6590841E+05 -0.4292008E+04  0.1872986E+03  0.7393063E+11              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2448000E+03 -0.5023874E-02 -0.9214770E+05 -0.3031072E+04  0.1629613E+03  0.7393063E+11              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03 -0.4146520E-02 -0.1099259E+06 -0.1944565E+04  0.1388462E+03  0.7393063E+11              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2592000E+03 -0.3346246E-02 -0.1204907E+06 -0.1028657E+04  0.1155728E+03  0.7393063E+11              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2664000E+03 -0.2630460E-02 -0.1250470E+06 -0.2755086E+03  0.9363514E+02  0.7393063E+11              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2736000E+03 -0.2002356E-02 -0.1247314E+06  0.3258436E+03  0.7340714E+02  0.7393063E+11              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2808000E+03 -0.1461714E-02 -0.1205926E+06  0.7886494E+03  0.5515004E+02  0.7393063E+11              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03 -0.1005631E-02 -0.1135776E+06  0.1127672E+04  0.3902298E+02  0.7393063E+11              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2952000E+03 -0.6291883E-03 -0.1045235E+06  0.1358497E+04  0.2509498E+02  0.7393063E+11              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3024000E+03 -0.3260373E-03 -0.9415351E+05  0.1496927E+04  0.1335787E+02  0.7393063E+11              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3096000E+03 -0.8890662E-04 -0.8307764E+05  0.1558478E+04  0.3739544E+01  0.7393063E+11              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3168000E+03  0.8997025E-04 -0.7179605E+05  0.1557962E+04 -0.3882942E+01  0.7393063E+11              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03  0.2185039E-03 -0.6070552E+05  0.1509167E+04 -0.9671009E+01  0.7393063E+11              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3312000E+03  0.3044709E-03 -0.5010768E+05  0.1424624E+04 -0.1381313E+02  0.7393063E+11              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3384000E+03  0.3553026E-03 -0.4021876E+05  0.1315444E+04 -0.1651471E+02  0.7393063E+11              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3456000E+03  0.3779329E-03 -0.3118022E+05  0.1191230E+04 -0.1798930E+02  0.7393063E+11              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3528000E+03  0.3786998E-03 -0.2306981E+05  0.1060043E+04 -0.1845146E+02  0.7393063E+11              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03  0.3632901E-03 -0.1591263E+05  0.9284183E+03 -0.1811099E+02  0.7393063E+11              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3672000E+03  0.3367226E-03 -0.9692047E+04  0.8014114E+03 -0.1716871E+02  0.3725611E+12              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3744000E+03  0.3088064E-03 -0.4361219E+04  0.6816529E+03 -0.1609753E+02  0.3725611E+12              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3816000E+03  0.2802834E-03  0.1352365E+03  0.5699470E+03 -0.1493189E+02  0.3725611E+12              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3888000E+03  0.2517792E-03  0.3857619E+04  0.4668604E+03 -0.1370329E+02  0.3725611E+12              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03  0.2238118E-03  0.6869514E+04  0.3727442E+03 -0.1244011E+02  0.3725611E+12              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4032000E+03  0.1968002E-03  0.9236320E+04  0.2877567E+03 -0.1116753E+02  0.3725611E+12              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4104000E+03  0.1710739E-03  0.1102394E+05  0.2118865E+03 -0.9907517E+01  0.3725611E+12              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4176000E+03  0.1468814E-03  0.1229764E+05  0.1449756E+03 -0.8678840E+01  0.3725611E+12              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4248000E+03  0.1244002E-03  0.1312108E+05  0.8674197E+02 -0.7497180E+01  0.3725611E+12              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03  0.1037446E-03  0.1355550E+05  0.3680119E+02 -0.6375258E+01  0.3725611E+12              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4392000E+03  0.8497522E-04  0.1365904E+05 -0.5312555E+01 -0.5323005E+01  0.3725611E+12              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4464000E+03  0.6810644E-04  0.1348625E+05 -0.4012733E+02 -0.4347765E+01  0.3725611E+12              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4536000E+03  0.5311419E-04  0.1308769E+05 -0.6821553E+02 -0.3454512E+01  0.3725611E+12              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4608000E+03  0.3994303E-04  0.1250967E+05 -0.9017767E+02 -0.2646084E+01  0.3725611E+12              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03  0.2851253E-04  0.1179413E+05 -0.1066279E+03 -0.1923431E+01  0.3725611E+12              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4752000E+03  0.1872312E-04  0.1097855E+05 -0.1181814E+03 -0.1285856E+01  0.3725611E+12              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4824000E+03  0.1046132E-04  0.1009599E+05 -0.1254430E+03 -0.7312606E+00  0.3725611E+12              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4896000E+03  0.3604334E-05  0.9175245E+04 -0.1289985E+03 -0.2563793E+00  0.3725611E+12              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4968000E+03 -0.1975968E-05  0.8240946E+04 -0.1294067E+03  0.1429928E+00  0.3725611E+12              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03 -0.6409584E-05  0.7313826E+04 -0.1271935E+03  0.4717881E+00  0.3725611E+12              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5112000E+03 -0.9825517E-05  0.6410957E+04 -0.1228473E+03  0.7354696E+00  0.3725611E+12              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5184000E+03 -0.1234940E-04  0.5546033E+04 -0.1168162E+03  0.9398509E+00  0.3725611E+12              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5256000E+03 -0.1410158E-04  0.4729674E+04 -0.1095054E+03  0.1090935E+01  0.3725611E+12              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5328000E+03 -0.1519565E-04  0.3969735E+04 -0.1012768E+03  0.1194771E+01  0.3725611E+12              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03 -0.1573735E-04  0.3271620E+04 -0.9244924E+02  0.1257331E+01  0.3725611E+12              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5472000E+03 -0.1582382E-04  0.2638594E+04 -0.8329898E+02  0.1284408E+01  0.3725611E+12              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5544000E+03 -0.1554314E-04  0.2072076E+04 -0.7406162E+02  0.1281524E+01  0.3725611E+12              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5616000E+03 -0.1497414E-04  0.1571933E+04 -0.6493422E+02  0.1253866E+01  0.3725611E+12              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5688000E+03 -0.1418642E-04  0.1136747E+04 -0.5607788E+02  0.1206228E+01  0.3725611E+12              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03 -0.1324053E-04  0.7640592E+03 -0.4762074E+02  0.1142977E+01  0.3725611E+12              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5832000E+03 -0.1218832E-04  0.4506019E+03 -0.3966113E+02  0.1068026E+01  0.3725611E+12              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5904000E+03 -0.1107341E-04  0.1924982E+03 -0.3227087E+02  0.9848208E+00  0.3725611E+12              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5976000E+03 -0.9931717E-05 -0.1455779E+02 -0.2549871E+02  0.8963367E+00  0.3725611E+12              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6048000E+03 -0.8792049E-05 -0.1751473E+03 -0.1937358E+02  0.8050870E+00  0.3725611E+12              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6120000E+03 -0.7676752E-05 -0.2939961E+03 -0.1390798E+02  0.7131363E+00  0.3725611E+12              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6192000E+03 -0.6602363E-05 -0.3758676E+03 -0.9101053E+01  0.6221207E+00  0.3725611E+12              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6264000E+03 -0.5580274E-05 -0.4254777E+03 -0.4941633E+01  0.5332738E+00  0.3725611E+12              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6336000E+03 -0.4617388E-05 -0.4474309E+03 -0.1411003E+01  0.4474568E+00  0.3725611E+12              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6408000E+03 -0.3716760E-05 -0.4461753E+03  0.1514533E+01  0.3651920E+00  0.3725611E+12              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+03 -0.2878214E-05 -0.4259754E+03  0.3861338E+01  0.2866983E+00  0.3725611E+12              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6552000E+03 -0.2098942E-05 -0.3909011E+03  0.5656400E+01  0.2119298E+00  0.3725611E+12              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6624000E+03 -0.1374061E-05 -0.3448292E+03  0.6925562E+01  0.1406153E+00  0.3725611E+12              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6696000E+03 -0.6971612E-06 -0.2914581E+03  0.7692059E+01  0.7230059E-01  0.3725611E+12              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6768000E+03 -0.6081650E-07 -0.2343307E+03  0.7975349E+01  0.6390867E-02  0.3725611E+12              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6840000E+03  0.5429223E-06 -0.1768654E+03  0.7790263E+01 -0.5780357E-01  0.3725611E+12              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6912000E+03  0.1122051E-05 -0.1223916E+03  0.7146497E+01 -0.1210203E+00  0.3725611E+12              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6984000E+03  0.1684150E-05 -0.7418799E+02  0.6048442E+01 -0.1839949E+00  0.3725611E+12              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7056000E+03  0.2235926E-05 -0.3552059E+02  0.4495392E+01 -0.2474080E+00  0.3725611E+12              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7128000E+03  0.2782759E-05 -0.9677829E+01  0.2482139E+01 -0.3118289E+00  0.3725611E+12              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+03  0.3328245E-05  0.0000000E+00  0.0000000E+00 -0.3776541E+00  0.3725611E+12              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for LRFD load case 3
  0.7418128E+05  0.5112347E+00  0.3773078E+07  0.7418128E+05 -0.6147280E-02                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  0.5939504E+05  0.3983339E+00  0.2799537E+07  0.5939504E+05 -0.4578271E-02                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  0.5566987E+05  0.3704018E+00  0.2710827E+07  0.5566987E+05 -0.4419178E-02                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
