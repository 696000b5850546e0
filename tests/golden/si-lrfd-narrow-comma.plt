    3    2    0
    2                                                                                                   Line 2 : Total number of sections
    3                                                                                                   Line 3c : Number of axial thrusts for LRFD analyses
   91            0.6700000E+03  0.1377276E+04                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section 1, Thrust 1
  0.2173929E+02  0.2126494E+06  0.1022307E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.4347858E+02  0.2126494E+06  0.2044613E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.6521788E+02  0.2126494E+06  0.3066920E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.8695717E+02  0.2126494E+06  0.4089226E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.1086965E+03  0.2126494E+06  0.5111533E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.1304358E+03  0.2126494E+06  0.6133839E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.1521750E+03  0.2126494E+06  0.7156146E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.1739143E+03  0.2126494E+06  0.8178453E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.1956536E+03  0.2126494E+06  0.9200759E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.2173929E+03  0.2126494E+06  0.1022307E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.2391322E+03  0.2126494E+06  0.1124537E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.2608715E+03  0.2126494E+06  0.1226768E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.2826108E+03  0.2126494E+06  0.1328999E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.3043501E+03  0.2126494E+06  0.1431229E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.3260894E+03  0.2126494E+06  0.1533460E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.3478287E+03  0.2126494E+06  0.1635691E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.3695680E+03  0.2126494E+06  0.1737921E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.3913073E+03  0.2126494E+06  0.1840152E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.4130466E+03  0.2126494E+06  0.1942382E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.4347858E+03  0.2126494E+06  0.2044613E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.4565251E+03  0.2126494E+06  0.2146844E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.4782644E+03  0.2126494E+06  0.2249074E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.5000037E+03  0.2126494E+06  0.2351305E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.5217430E+03  0.2126494E+06  0.2453536E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.5434823E+03  0.2126494E+06  0.2555766E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.5652216E+03  0.2126494E+06  0.2657997E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.5869609E+03  0.2126494E+06  0.2760228E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.6087002E+03  0.2126494E+06  0.2862458E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.6304395E+03  0.2126494E+06  0.2964689E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.6521788E+03  0.2126494E+06  0.3066920E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.6739181E+03  0.2126494E+06  0.3169150E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.6956574E+03  0.2126494E+06  0.3271381E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.7173967E+03  0.2126494E+06  0.3373612E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.7391359E+03  0.2126494E+06  0.3475842E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.7608752E+03  0.2126494E+06  0.3578073E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.7826145E+03  0.2126494E+06  0.3680304E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.8043538E+03  0.2126494E+06  0.3782534E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.8260931E+03  0.2126494E+06  0.3884765E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.8478324E+03  0.2126494E+06  0.3986996E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.8913110E+03  0.2126494E+06  0.4191457E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.9347896E+03  0.2126494E+06  0.4395918E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.9782682E+03  0.2126494E+06  0.4600380E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.1019750E+04  0.2122340E+06  0.4804841E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.1055044E+04  0.2106170E+06  0.5009302E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.1086162E+04  0.2083258E+06  0.5213764E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.1114308E+04  0.2056593E+06  0.5418225E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.1140073E+04  0.2027630E+06  0.5622686E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.1163541E+04  0.1996760E+06  0.5827147E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.1183658E+04  0.1962425E+06  0.6031609E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.1200374E+04  0.1924889E+06  0.6236070E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.1214730E+04  0.1886071E+06  0.6440531E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.1227208E+04  0.1846816E+06  0.6644993E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.1238297E+04  0.1807877E+06  0.6849454E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.1248215E+04  0.1769535E+06  0.7053915E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.1257131E+04  0.1731972E+06  0.7258377E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.1265186E+04  0.1695316E+06  0.7462838E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.1272504E+04  0.1659651E+06  0.7667299E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.1279130E+04  0.1624961E+06  0.7871761E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.1285181E+04  0.1591315E+06  0.8076222E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.1290764E+04  0.1558765E+06  0.8280683E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.1295950E+04  0.1527316E+06  0.8485145E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.1300628E+04  0.1496762E+06  0.8689606E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.1304976E+04  0.1467243E+06  0.8894067E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.1309093E+04  0.1438796E+06  0.9098529E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.1312800E+04  0.1411159E+06  0.9302990E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.1316310E+04  0.1384504E+06  0.9507451E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.1319594E+04  0.1358738E+06  0.9711912E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.1322613E+04  0.1333766E+06  0.9916374E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.1325511E+04  0.1309685E+06  0.1012084E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.1328140E+04  0.1286297E+06  0.1032530E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.1330687E+04  0.1263740E+06  0.1052976E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.1333016E+04  0.1241838E+06  0.1073422E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.1335248E+04  0.1220666E+06  0.1093868E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.1337352E+04  0.1200157E+06  0.1114314E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.1339295E+04  0.1180245E+06  0.1134760E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.1341176E+04  0.1160984E+06  0.1155206E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.1342927E+04  0.1142282E+06  0.1175653E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.1344611E+04  0.1124164E+06  0.1196099E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.1346188E+04  0.1106567E+06  0.1216545E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.1351748E+04  0.1041144E+06  0.1298329E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.1356324E+04  0.9827626E+05  0.1380114E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.1360133E+04  0.9303885E+05  0.1461898E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.1363333E+04  0.8831689E+05  0.1543683E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.1366060E+04  0.8404103E+05  0.1625467E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.1368360E+04  0.8014983E+05  0.1707252E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.1370377E+04  0.7659861E+05  0.1789037E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.1372147E+04  0.7334466E+05  0.1870821E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.1373640E+04  0.7034906E+05  0.1952606E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.1375022E+04  0.6758892E+05  0.2034390E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.1376175E+04  0.6503126E+05  0.2116175E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.1377276E+04  0.6266157E+05  0.2197959E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=91
   91            0.9350000E+03  0.1363066E+04                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section 1, Thrust 2
  0.2125474E+02  0.2126494E+06  0.9995200E-04                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=1
  0.4250947E+02  0.2126494E+06  0.1999040E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=2
  0.6376421E+02  0.2126494E+06  0.2998560E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=3
  0.8501894E+02  0.2126494E+06  0.3998080E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=4
  0.1062737E+03  0.2126494E+06  0.4997600E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=5
  0.1275284E+03  0.2126494E+06  0.5997120E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=6
  0.1487832E+03  0.2126494E+06  0.6996640E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=7
  0.1700379E+03  0.2126494E+06  0.7996160E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=8
  0.1912926E+03  0.2126494E+06  0.8995680E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=9
  0.2125474E+03  0.2126494E+06  0.9995200E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=10
  0.2338021E+03  0.2126494E+06  0.1099472E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=11
  0.2550568E+03  0.2126494E+06  0.1199424E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=12
  0.2763116E+03  0.2126494E+06  0.1299376E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=13
  0.2975663E+03  0.2126494E+06  0.1399328E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=14
  0.3188210E+03  0.2126494E+06  0.1499280E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=15
  0.3400758E+03  0.2126494E+06  0.1599232E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=16
  0.3613305E+03  0.2126494E+06  0.1699184E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=17
  0.3825853E+03  0.2126494E+06  0.1799136E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=18
  0.4038400E+03  0.2126494E+06  0.1899088E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=19
  0.4250947E+03  0.2126494E+06  0.1999040E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=20
  0.4463495E+03  0.2126494E+06  0.2098992E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=21
  0.4676042E+03  0.2126494E+06  0.2198944E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=22
  0.4888589E+03  0.2126494E+06  0.2298896E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=23
  0.5101137E+03  0.2126494E+06  0.2398848E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=24
  0.5313684E+03  0.2126494E+06  0.2498800E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=25
  0.5526231E+03  0.2126494E+06  0.2598752E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=26
  0.5738779E+03  0.2126494E+06  0.2698704E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=27
  0.5951326E+03  0.2126494E+06  0.2798656E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=28
  0.6163874E+03  0.2126494E+06  0.2898608E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=29
  0.6376421E+03  0.2126494E+06  0.2998560E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=30
  0.6588968E+03  0.2126494E+06  0.3098512E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=31
  0.6801516E+03  0.2126494E+06  0.3198464E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=32
  0.7014063E+03  0.2126494E+06  0.3298416E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=33
  0.7226610E+03  0.2126494E+06  0.3398368E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=34
  0.7439158E+03  0.2126494E+06  0.3498320E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=35
  0.7651705E+03  0.2126494E+06  0.3598272E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=36
  0.7864252E+03  0.2126494E+06  0.3698224E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=37
  0.8076800E+03  0.2126494E+06  0.3798176E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=38
  0.8289347E+03  0.2126494E+06  0.3898128E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=39
  0.8714442E+03  0.2126494E+06  0.4098032E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=40
  0.9139537E+03  0.2126494E+06  0.4297936E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=41
  0.9563321E+03  0.2126203E+06  0.4497840E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=42
  0.9944076E+03  0.2116777E+06  0.4697744E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=43
  0.1026899E+04  0.2096718E+06  0.4897648E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=44
  0.1055935E+04  0.2071456E+06  0.5097552E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=45
  0.1082321E+04  0.2043097E+06  0.5297456E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=46
  0.1106539E+04  0.2012854E+06  0.5497360E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=47
  0.1128932E+04  0.1981534E+06  0.5697264E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=48
  0.1149774E+04  0.1949705E+06  0.5897168E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=49
  0.1169128E+04  0.1917523E+06  0.6097072E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=50
  0.1186333E+04  0.1883973E+06  0.6296976E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=51
  0.1200864E+04  0.1848371E+06  0.6496880E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=52
  0.1213402E+04  0.1811917E+06  0.6696784E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=53
  0.1224422E+04  0.1775377E+06  0.6896688E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=54
  0.1234228E+04  0.1739184E+06  0.7096592E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=55
  0.1243051E+04  0.1703627E+06  0.7296496E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=56
  0.1250992E+04  0.1668791E+06  0.7496400E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=57
  0.1258184E+04  0.1634790E+06  0.7696304E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=58
  0.1264763E+04  0.1601735E+06  0.7896208E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=59
  0.1270814E+04  0.1569659E+06  0.8096112E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=60
  0.1276349E+04  0.1538509E+06  0.8296016E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=61
  0.1281379E+04  0.1508229E+06  0.8495920E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=62
  0.1286092E+04  0.1478977E+06  0.8695824E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=63
  0.1290493E+04  0.1450689E+06  0.8895728E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=64
  0.1294458E+04  0.1423164E+06  0.9095632E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=65
  0.1298254E+04  0.1396642E+06  0.9295536E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=66
  0.1301723E+04  0.1370892E+06  0.9495440E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=67
  0.1304986E+04  0.1345992E+06  0.9695344E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=68
  0.1308051E+04  0.1321898E+06  0.9895248E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=69
  0.1310889E+04  0.1298533E+06  0.1009515E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=70
  0.1313581E+04  0.1275934E+06  0.1029506E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=71
  0.1316093E+04  0.1254024E+06  0.1049496E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=72
  0.1318459E+04  0.1232797E+06  0.1069486E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=73
  0.1320685E+04  0.1212219E+06  0.1089477E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=74
  0.1322781E+04  0.1192267E+06  0.1109467E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=75
  0.1324753E+04  0.1172911E+06  0.1129458E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=76
  0.1326651E+04  0.1154164E+06  0.1149448E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=77
  0.1328417E+04  0.1135945E+06  0.1169438E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=78
  0.1330089E+04  0.1118259E+06  0.1189429E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=79
  0.1336037E+04  0.1052503E+06  0.1269390E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=80
  0.1340885E+04  0.9937250E+05  0.1349352E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=81
  0.1344910E+04  0.9409484E+05  0.1429314E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=82
  0.1348315E+04  0.8933524E+05  0.1509275E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=83
  0.1351233E+04  0.8502403E+05  0.1589237E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=84
  0.1353649E+04  0.8109577E+05  0.1669198E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=85
  0.1355756E+04  0.7750895E+05  0.1749160E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=86
  0.1357655E+04  0.7422445E+05  0.1829122E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=87
  0.1359236E+04  0.7119837E+05  0.1909083E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=88
  0.1360675E+04  0.6840849E+05  0.1989045E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=89
  0.1361925E+04  0.6582508E+05  0.2069006E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=90
  0.1363066E+04  0.6342886E+05  0.2148968E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=91
   89            0.1445833E+04  0.1320358E+04                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section 1, Thrust 3
  0.2032067E+02  0.2126494E+06  0.9555948E-04                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=1
  0.4064134E+02  0.2126494E+06  0.1911190E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=2
  0.6096201E+02  0.2126494E+06  0.2866784E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=3
  0.8128268E+02  0.2126494E+06  0.3822379E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=4
  0.1016034E+03  0.2126494E+06  0.4777974E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=5
  0.1219240E+03  0.2126494E+06  0.5733569E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=6
  0.1422447E+03  0.2126494E+06  0.6689164E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=7
  0.1625654E+03  0.2126494E+06  0.7644758E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=8
  0.1828860E+03  0.2126494E+06  0.8600353E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=9
  0.2032067E+03  0.2126494E+06  0.9555948E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=10
  0.2235274E+03  0.2126494E+06  0.1051154E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=11
  0.2438480E+03  0.2126494E+06  0.1146714E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=12
  0.2641687E+03  0.2126494E+06  0.1242273E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=13
  0.2844894E+03  0.2126494E+06  0.1337833E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=14
  0.3048101E+03  0.2126494E+06  0.1433392E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=15
  0.3251307E+03  0.2126494E+06  0.1528952E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=16
  0.3454514E+03  0.2126494E+06  0.1624511E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=17
  0.3657721E+03  0.2126494E+06  0.1720071E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=18
  0.3860927E+03  0.2126494E+06  0.1815630E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=19
  0.4064134E+03  0.2126494E+06  0.1911190E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=20
  0.4267341E+03  0.2126494E+06  0.2006749E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=21
  0.4470547E+03  0.2126494E+06  0.2102309E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=22
  0.4673754E+03  0.2126494E+06  0.2197868E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=23
  0.4876961E+03  0.2126494E+06  0.2293428E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=24
  0.5080168E+03  0.2126494E+06  0.2388987E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=25
  0.5283374E+03  0.2126494E+06  0.2484546E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=26
  0.5486581E+03  0.2126494E+06  0.2580106E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=27
  0.5689788E+03  0.2126494E+06  0.2675665E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=28
  0.5892994E+03  0.2126494E+06  0.2771225E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=29
  0.6096201E+03  0.2126494E+06  0.2866784E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=30
  0.6299408E+03  0.2126494E+06  0.2962344E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=31
  0.6502614E+03  0.2126494E+06  0.3057903E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=32
  0.6705821E+03  0.2126494E+06  0.3153463E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=33
  0.6909028E+03  0.2126494E+06  0.3249022E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=34
  0.7112235E+03  0.2126494E+06  0.3344582E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=35
  0.7315441E+03  0.2126494E+06  0.3440141E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=36
  0.7518648E+03  0.2126494E+06  0.3535701E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=37
  0.7721855E+03  0.2126494E+06  0.3631260E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=38
  0.7925061E+03  0.2126494E+06  0.3726820E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=39
  0.8331475E+03  0.2126494E+06  0.3917939E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=40
  0.8737888E+03  0.2126494E+06  0.4109058E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=41
  0.9112721E+03  0.2119150E+06  0.4300177E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=42
  0.9427511E+03  0.2099063E+06  0.4491296E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=43
  0.9707333E+03  0.2073147E+06  0.4682415E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=44
  0.9960624E+03  0.2043820E+06  0.4873533E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=45
  0.1019228E+04  0.2012435E+06  0.5064652E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=46
  0.1040579E+04  0.1979878E+06  0.5255771E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=47
  0.1060383E+04  0.1946767E+06  0.5446890E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=48
  0.1078804E+04  0.1913448E+06  0.5638009E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=49
  0.1095984E+04  0.1880186E+06  0.5829128E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=50
  0.1112166E+04  0.1847377E+06  0.6020247E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=51
  0.1127294E+04  0.1814889E+06  0.6211366E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=52
  0.1141635E+04  0.1783112E+06  0.6402485E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=53
  0.1155126E+04  0.1751889E+06  0.6593604E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=54
  0.1167915E+04  0.1721390E+06  0.6784723E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=55
  0.1179813E+04  0.1691284E+06  0.6975842E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=56
  0.1190606E+04  0.1661242E+06  0.7166961E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=57
  0.1200000E+04  0.1630860E+06  0.7358080E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=58
  0.1208203E+04  0.1600439E+06  0.7549199E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=59
  0.1215628E+04  0.1570514E+06  0.7740318E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=60
  0.1222402E+04  0.1541212E+06  0.7931437E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=61
  0.1228482E+04  0.1512433E+06  0.8122556E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=62
  0.1234090E+04  0.1484410E+06  0.8313675E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=63
  0.1239346E+04  0.1457232E+06  0.8504794E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=64
  0.1244080E+04  0.1430649E+06  0.8695913E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=65
  0.1248499E+04  0.1404855E+06  0.8887032E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=66
  0.1252591E+04  0.1379786E+06  0.9078151E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=67
  0.1256439E+04  0.1355488E+06  0.9269270E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=68
  0.1259969E+04  0.1331837E+06  0.9460388E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=69
  0.1263324E+04  0.1308939E+06  0.9651507E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=70
  0.1266409E+04  0.1286658E+06  0.9842626E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=71
  0.1269357E+04  0.1265088E+06  0.1003375E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=72
  0.1272064E+04  0.1244089E+06  0.1022486E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=73
  0.1274699E+04  0.1223791E+06  0.1041598E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=74
  0.1277065E+04  0.1203972E+06  0.1060710E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=75
  0.1279402E+04  0.1184827E+06  0.1079822E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=76
  0.1281529E+04  0.1166157E+06  0.1098934E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=77
  0.1283589E+04  0.1148065E+06  0.1118046E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=78
  0.1285536E+04  0.1130481E+06  0.1137158E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=79
  0.1292306E+04  0.1064849E+06  0.1213605E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=80
  0.1297853E+04  0.1006046E+06  0.1290053E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=81
  0.1302446E+04  0.9531255E+05  0.1366501E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=82
  0.1306311E+04  0.9053071E+05  0.1442948E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=83
  0.1309600E+04  0.8619218E+05  0.1519396E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=84
  0.1312446E+04  0.8224154E+05  0.1595843E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=85
  0.1314833E+04  0.7862463E+05  0.1672291E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=86
  0.1316904E+04  0.7530592E+05  0.1748738E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=87
  0.1318795E+04  0.7225535E+05  0.1825186E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=88
  0.1320358E+04  0.6943285E+05  0.1901634E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=3, CurvPnt#=89
    3                                                                                                   Line 3c : Number of axial thrusts for LRFD analyses
  111            0.6700000E+03  0.1276978E+04                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section 2, Thrust 1
  0.5011800E+02  0.1018398E+07  0.4921260E-04                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=1
  0.1002247E+03  0.1018283E+07  0.9842520E-04                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=2
  0.1501630E+03  0.1017104E+07  0.1476378E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=3
  0.1997852E+03  0.1014909E+07  0.1968504E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=4
  0.2490581E+03  0.1012172E+07  0.2460630E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=5
  0.2979731E+03  0.1009135E+07  0.2952756E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=6
  0.2979731E+03  0.8649733E+06  0.3444882E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=7
  0.2979731E+03  0.7568516E+06  0.3937008E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=8
  0.2979731E+03  0.6727570E+06  0.4429134E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=9
  0.2979731E+03  0.6054813E+06  0.4921260E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=10
  0.2979731E+03  0.5504375E+06  0.5413386E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=11
  0.2979731E+03  0.5045677E+06  0.5905512E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=12
  0.2979731E+03  0.4657548E+06  0.6397638E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=13
  0.2979731E+03  0.4324866E+06  0.6889764E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=14
  0.3012844E+03  0.4081399E+06  0.7381890E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=15
  0.3125662E+03  0.3969591E+06  0.7874016E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=16
  0.3237669E+03  0.3869967E+06  0.8366142E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=17
  0.3348741E+03  0.3780357E+06  0.8858268E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=18
  0.3459111E+03  0.3699428E+06  0.9350394E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=19
  0.3568957E+03  0.3626060E+06  0.9842520E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=20
  0.3678188E+03  0.3559085E+06  0.1033465E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=21
  0.3786957E+03  0.3497771E+06  0.1082677E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=22
  0.3895473E+03  0.3441565E+06  0.1131890E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=23
  0.4003302E+03  0.3389462E+06  0.1181102E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=24
  0.4110997E+03  0.3341419E+06  0.1230315E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=25
  0.4218460E+03  0.3296888E+06  0.1279528E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=26
  0.4325347E+03  0.3255224E+06  0.1328740E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=27
  0.4432103E+03  0.3216440E+06  0.1377953E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=28
  0.4538728E+03  0.3180240E+06  0.1427165E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=29
  0.4645058E+03  0.3146252E+06  0.1476378E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=30
  0.4750996E+03  0.3114202E+06  0.1525591E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=31
  0.4856806E+03  0.3084072E+06  0.1574803E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=32
  0.4962487E+03  0.3055689E+06  0.1624016E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=33
  0.5068038E+03  0.3028898E+06  0.1673228E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=34
  0.5173340E+03  0.3003493E+06  0.1722441E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=35
  0.5278315E+03  0.2979316E+06  0.1771654E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=36
  0.5383163E+03  0.2956375E+06  0.1820866E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=37
  0.5487882E+03  0.2934573E+06  0.1870079E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=38
  0.5592473E+03  0.2913822E+06  0.1919291E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=39
  0.5801265E+03  0.2875164E+06  0.2017717E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=40
  0.6009238E+03  0.2839714E+06  0.2116142E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=41
  0.6216562E+03  0.2807123E+06  0.2214567E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=42
  0.6423367E+03  0.2777081E+06  0.2312992E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=43
  0.6629649E+03  0.2749275E+06  0.2411417E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=44
  0.6835403E+03  0.2723439E+06  0.2509843E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=45
  0.7040545E+03  0.2699318E+06  0.2608268E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=46
  0.7244988E+03  0.2676694E+06  0.2706693E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=47
  0.7448899E+03  0.2655467E+06  0.2805118E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=48
  0.7652271E+03  0.2635494E+06  0.2903543E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=49
  0.7855099E+03  0.2616650E+06  0.3001969E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=50
  0.8057378E+03  0.2598824E+06  0.3100394E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=51
  0.8259101E+03  0.2581922E+06  0.3198819E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=52
  0.8460263E+03  0.2565859E+06  0.3297244E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=53
  0.8660857E+03  0.2550560E+06  0.3395669E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=54
  0.8860878E+03  0.2535958E+06  0.3494094E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=55
  0.9060317E+03  0.2521995E+06  0.3592520E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=56
  0.9259104E+03  0.2508600E+06  0.3690945E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=57
  0.9457295E+03  0.2495743E+06  0.3789370E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=58
  0.9649088E+03  0.2481892E+06  0.3887795E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=59
  0.9818167E+03  0.2463027E+06  0.3986220E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=60
  0.9975542E+03  0.2442205E+06  0.4084646E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=61
  0.1013015E+04  0.2421702E+06  0.4183071E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=62
  0.1026517E+04  0.2397566E+06  0.4281496E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=63
  0.1036133E+04  0.2365643E+06  0.4379921E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=64
  0.1044435E+04  0.2332189E+06  0.4478346E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=65
  0.1052710E+04  0.2300114E+06  0.4576772E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=66
  0.1060956E+04  0.2269328E+06  0.4675197E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=67
  0.1069139E+04  0.2239680E+06  0.4773622E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=68
  0.1077280E+04  0.2211145E+06  0.4872047E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=69
  0.1085394E+04  0.2183684E+06  0.4970472E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=70
  0.1093480E+04  0.2157234E+06  0.5068898E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=71
  0.1101537E+04  0.2131736E+06  0.5167323E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=72
  0.1109565E+04  0.2107137E+06  0.5265748E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=73
  0.1117564E+04  0.2083386E+06  0.5364173E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=74
  0.1125508E+04  0.2060390E+06  0.5462598E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=75
  0.1132805E+04  0.2037044E+06  0.5561024E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=76
  0.1138625E+04  0.2011900E+06  0.5659449E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=77
  0.1143072E+04  0.1985233E+06  0.5757874E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=78
  0.1146621E+04  0.1957927E+06  0.5856299E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=79
  0.1159371E+04  0.1854993E+06  0.6250000E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=80
  0.1171862E+04  0.1763870E+06  0.6643701E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=81
  0.1183838E+04  0.1682208E+06  0.7037402E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=82
  0.1195549E+04  0.1608845E+06  0.7431102E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=83
  0.1206990E+04  0.1542518E+06  0.7824803E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=84
  0.1218040E+04  0.1482070E+06  0.8218504E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=85
  0.1228735E+04  0.1426737E+06  0.8612205E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=86
  0.1239128E+04  0.1375906E+06  0.9005906E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=87
  0.1248542E+04  0.1328292E+06  0.9399606E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=88
  0.1254837E+04  0.1281321E+06  0.9793307E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=89
  0.1258102E+04  0.1235006E+06  0.1018701E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=90
  0.1260481E+04  0.1191301E+06  0.1058071E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=91
  0.1262765E+04  0.1150645E+06  0.1097441E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=92
  0.1264948E+04  0.1112716E+06  0.1136811E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=93
  0.1267053E+04  0.1077260E+06  0.1176181E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=94
  0.1268981E+04  0.1043955E+06  0.1215551E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=95
  0.1270792E+04  0.1012647E+06  0.1254921E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=96
  0.1272522E+04  0.9831803E+05  0.1294291E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=97
  0.1274205E+04  0.9554190E+05  0.1333661E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=98
  0.1275850E+04  0.9292214E+05  0.1373031E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=99
  0.1277421E+04  0.9044321E+05  0.1412402E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=100
  0.1278961E+04  0.8809654E+05  0.1451772E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=101
  0.1280469E+04  0.8587171E+05  0.1491142E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=102
  0.1281899E+04  0.8375625E+05  0.1530512E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=103
  0.1283237E+04  0.8174097E+05  0.1569882E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=104
  0.1284476E+04  0.7981818E+05  0.1609252E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=105
  0.1285692E+04  0.7798586E+05  0.1648622E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=106
  0.1286867E+04  0.7623657E+05  0.1687992E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=107
  0.1287956E+04  0.7456199E+05  0.1727362E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=108
  0.1288897E+04  0.7295372E+05  0.1766732E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=109
  0.1289818E+04  0.7141444E+05  0.1806102E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=110
  0.1290718E+04  0.6993973E+05  0.1845472E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=111
  109            0.9350000E+03  0.1345141E+04                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section 2, Thrust 2
  0.4979213E+02  0.1011776E+07  0.4921260E-04                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=1
  0.9957985E+02  0.1011731E+07  0.9842520E-04                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=2
  0.1493293E+03  0.1011457E+07  0.1476378E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=3
  0.1988685E+03  0.1010252E+07  0.1968504E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=4
  0.2480965E+03  0.1008264E+07  0.2460630E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=5
  0.2969820E+03  0.1005779E+07  0.2952756E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=6
  0.3455140E+03  0.1002978E+07  0.3444882E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=7
  0.3455140E+03  0.8776056E+06  0.3937008E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=8
  0.3455140E+03  0.7800939E+06  0.4429134E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=9
  0.3455140E+03  0.7020845E+06  0.4921260E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=10
  0.3455140E+03  0.6382586E+06  0.5413386E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=11
  0.3455140E+03  0.5850704E+06  0.5905512E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=12
  0.3455140E+03  0.5400650E+06  0.6397638E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=13
  0.3455140E+03  0.5014889E+06  0.6889764E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=14
  0.3492436E+03  0.4731087E+06  0.7381890E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=15
  0.3611663E+03  0.4586812E+06  0.7874016E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=16
  0.3729070E+03  0.4457335E+06  0.8366142E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=17
  0.3844761E+03  0.4340308E+06  0.8858268E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=18
  0.3959307E+03  0.4234374E+06  0.9350394E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=19
  0.4073005E+03  0.4138173E+06  0.9842520E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=20
  0.4185209E+03  0.4049688E+06  0.1033465E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=21
  0.4297013E+03  0.3968878E+06  0.1082677E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=22
  0.4407699E+03  0.3894106E+06  0.1131890E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=23
  0.4518136E+03  0.3825355E+06  0.1181102E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=24
  0.4627481E+03  0.3761216E+06  0.1230315E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=25
  0.4736672E+03  0.3701891E+06  0.1279528E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=26
  0.4845176E+03  0.3646444E+06  0.1328740E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=27
  0.4953185E+03  0.3594597E+06  0.1377953E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=28
  0.5061043E+03  0.3546221E+06  0.1427165E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=29
  0.5168289E+03  0.3500654E+06  0.1476378E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=30
  0.5275113E+03  0.3457751E+06  0.1525591E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=31
  0.5381791E+03  0.3417437E+06  0.1574803E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=32
  0.5488321E+03  0.3379475E+06  0.1624016E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=33
  0.5594114E+03  0.3343306E+06  0.1673228E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=34
  0.5699751E+03  0.3309112E+06  0.1722441E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=35
  0.5805244E+03  0.3276738E+06  0.1771654E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=36
  0.5910593E+03  0.3246034E+06  0.1820866E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=37
  0.6015608E+03  0.3216767E+06  0.1870079E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=38
  0.6120191E+03  0.3188777E+06  0.1919291E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=39
  0.6328932E+03  0.3136680E+06  0.2017717E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=40
  0.6537101E+03  0.3089160E+06  0.2116142E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=41
  0.6744187E+03  0.3045375E+06  0.2214567E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=42
  0.6950498E+03  0.3004981E+06  0.2312992E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=43
  0.7156239E+03  0.2967648E+06  0.2411417E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=44
  0.7361404E+03  0.2933014E+06  0.2509843E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=45
  0.7565693E+03  0.2900658E+06  0.2608268E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=46
  0.7769210E+03  0.2870370E+06  0.2706693E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=47
  0.7972151E+03  0.2842002E+06  0.2805118E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=48
  0.8174509E+03  0.2815356E+06  0.2903543E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=49
  0.8376279E+03  0.2790262E+06  0.3001969E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=50
  0.8577454E+03  0.2766569E+06  0.3100394E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=51
  0.8777920E+03  0.2744113E+06  0.3198819E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=52
  0.8977609E+03  0.2722761E+06  0.3297244E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=53
  0.9176699E+03  0.2702471E+06  0.3395669E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=54
  0.9375182E+03  0.2683151E+06  0.3494094E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=55
  0.9573052E+03  0.2664718E+06  0.3592520E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=56
  0.9770301E+03  0.2647100E+06  0.3690945E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=57
  0.9966924E+03  0.2630232E+06  0.3789370E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=58
  0.1016291E+04  0.2614055E+06  0.3887795E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=59
  0.1035077E+04  0.2596637E+06  0.3986220E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=60
  0.1051722E+04  0.2574817E+06  0.4084646E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=61
  0.1067280E+04  0.2551428E+06  0.4183071E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=62
  0.1082559E+04  0.2528459E+06  0.4281496E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=63
  0.1095974E+04  0.2502269E+06  0.4379921E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=64
  0.1105773E+04  0.2469155E+06  0.4478346E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=65
  0.1113989E+04  0.2434007E+06  0.4576772E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=66
  0.1122175E+04  0.2400273E+06  0.4675197E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=67
  0.1130329E+04  0.2367865E+06  0.4773622E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=68
  0.1138452E+04  0.2336702E+06  0.4872047E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=69
  0.1146544E+04  0.2306710E+06  0.4970472E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=70
  0.1154567E+04  0.2277748E+06  0.5068898E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=71
  0.1162540E+04  0.2249791E+06  0.5167323E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=72
  0.1170481E+04  0.2222820E+06  0.5265748E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=73
  0.1178391E+04  0.2196780E+06  0.5364173E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=74
  0.1186269E+04  0.2171620E+06  0.5462598E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=75
  0.1194115E+04  0.2147293E+06  0.5561024E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=76
  0.1201587E+04  0.2123152E+06  0.5659449E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=77
  0.1208235E+04  0.2098405E+06  0.5757874E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=78
  0.1213635E+04  0.2072358E+06  0.5856299E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=79
  0.1227051E+04  0.1963282E+06  0.6250000E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=80
  0.1239431E+04  0.1865573E+06  0.6643701E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=81
  0.1251395E+04  0.1778206E+06  0.7037402E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=82
  0.1262893E+04  0.1699469E+06  0.7431102E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=83
  0.1274076E+04  0.1628253E+06  0.7824803E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=84
  0.1284885E+04  0.1563405E+06  0.8218504E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=85
  0.1295197E+04  0.1503908E+06  0.8612205E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=86
  0.1305193E+04  0.1449264E+06  0.9005906E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=87
  0.1314886E+04  0.1398873E+06  0.9399606E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=88
  0.1323550E+04  0.1351485E+06  0.9793307E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=89
  0.1329212E+04  0.1304811E+06  0.1018701E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=90
  0.1332187E+04  0.1259071E+06  0.1058071E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=91
  0.1334363E+04  0.1215886E+06  0.1097441E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=92
  0.1336455E+04  0.1175618E+06  0.1136811E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=93
  0.1338459E+04  0.1137970E+06  0.1176181E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=94
  0.1340386E+04  0.1102698E+06  0.1215551E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=95
  0.1342112E+04  0.1069479E+06  0.1254921E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=96
  0.1343739E+04  0.1038205E+06  0.1294291E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=97
  0.1345331E+04  0.1008750E+06  0.1333661E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=98
  0.1346879E+04  0.9809525E+05  0.1373031E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=99
  0.1348363E+04  0.9546599E+05  0.1412402E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=100
  0.1349780E+04  0.9297471E+05  0.1451772E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=101
  0.1351112E+04  0.9060919E+05  0.1491142E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=102
  0.1352384E+04  0.8836156E+05  0.1530512E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=103
  0.1353516E+04  0.8621768E+05  0.1569882E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=104
  0.1354450E+04  0.8416643E+05  0.1609252E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=105
  0.1355360E+04  0.8221169E+05  0.1648622E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=106
  0.1356220E+04  0.8034515E+05  0.1687992E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=107
  0.1356963E+04  0.7855695E+05  0.1727362E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=108
  0.1357597E+04  0.7684225E+05  0.1766732E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=2, CurvPnt#=109
  105            0.1445833E+04  0.1471860E+04                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section 2, Thrust 3
  0.4915770E+02  0.9988845E+06  0.4921260E-04                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=1
  0.9831094E+02  0.9988391E+06  0.9842520E-04                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=2
  0.1474552E+03  0.9987635E+06  0.1476378E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=3
  0.1965779E+03  0.9986156E+06  0.1968504E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=4
  0.2455676E+03  0.9979868E+06  0.2460630E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=5
  0.2943048E+03  0.9967123E+06  0.2952756E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=6
  0.3427343E+03  0.9949087E+06  0.3444882E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=7
  0.3908303E+03  0.9927090E+06  0.3937008E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=8
  0.3908303E+03  0.8824080E+06  0.4429134E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=9
  0.3908303E+03  0.7941672E+06  0.4921260E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=10
  0.3908303E+03  0.7219702E+06  0.5413386E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=11
  0.3908303E+03  0.6618060E+06  0.5905512E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=12
  0.4015711E+03  0.6276865E+06  0.6397638E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=13
  0.4163013E+03  0.6042316E+06  0.6889764E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=14
  0.4304256E+03  0.5830833E+06  0.7381890E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=15
  0.4441026E+03  0.5640103E+06  0.7874016E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=16
  0.4573907E+03  0.5467164E+06  0.8366142E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=17
  0.4703526E+03  0.5309758E+06  0.8858268E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=18
  0.4830390E+03  0.5165975E+06  0.9350394E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=19
  0.4954881E+03  0.5034159E+06  0.9842520E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=20
  0.5077381E+03  0.4912971E+06  0.1033465E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=21
  0.5198160E+03  0.4801210E+06  0.1082677E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=22
  0.5316724E+03  0.4697210E+06  0.1131890E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=23
  0.5434235E+03  0.4600985E+06  0.1181102E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=24
  0.5550356E+03  0.4511329E+06  0.1230315E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=25
  0.5665193E+03  0.4427566E+06  0.1279528E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=26
  0.5779178E+03  0.4349366E+06  0.1328740E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=27
  0.5891989E+03  0.4275900E+06  0.1377953E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=28
  0.6004028E+03  0.4206960E+06  0.1427165E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=29
  0.6115394E+03  0.4142160E+06  0.1476378E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=30
  0.6225670E+03  0.4080827E+06  0.1525591E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=31
  0.6335762E+03  0.4023209E+06  0.1574803E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=32
  0.6444792E+03  0.3968430E+06  0.1624016E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=33
  0.6553301E+03  0.3916561E+06  0.1673228E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=34
  0.6661629E+03  0.3867551E+06  0.1722441E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=35
  0.6769087E+03  0.3820773E+06  0.1771654E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=36
  0.6876003E+03  0.3776226E+06  0.1820866E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=37
  0.6982742E+03  0.3733929E+06  0.1870079E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=38
  0.7089282E+03  0.3693698E+06  0.1919291E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=39
  0.7300085E+03  0.3617993E+06  0.2017717E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=40
  0.7510195E+03  0.3549004E+06  0.2116142E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=41
  0.7718373E+03  0.3485274E+06  0.2214567E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=42
  0.7925614E+03  0.3426563E+06  0.2312992E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=43
  0.8131998E+03  0.3372290E+06  0.2411417E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=44
  0.8336662E+03  0.3321588E+06  0.2509843E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=45
  0.8540649E+03  0.3274453E+06  0.2608268E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=46
  0.8743953E+03  0.3230493E+06  0.2706693E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=47
  0.8945897E+03  0.3189134E+06  0.2805118E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=48
  0.9146906E+03  0.3150257E+06  0.2903543E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=49
  0.9347234E+03  0.3113702E+06  0.3001969E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=50
  0.9546872E+03  0.3079245E+06  0.3100394E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=51
  0.9745696E+03  0.3046655E+06  0.3198819E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=52
  0.9943279E+03  0.3015633E+06  0.3297244E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=53
  0.1014017E+04  0.2986207E+06  0.3395669E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=54
  0.1033636E+04  0.2958238E+06  0.3494094E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=55
  0.1053185E+04  0.2931606E+06  0.3592520E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=56
  0.1072662E+04  0.2906200E+06  0.3690945E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=57
  0.1092067E+04  0.2881923E+06  0.3789370E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=58
  0.1111374E+04  0.2858623E+06  0.3887795E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=59
  0.1130593E+04  0.2836253E+06  0.3986220E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=60
  0.1149669E+04  0.2814611E+06  0.4084646E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=61
  0.1167516E+04  0.2791050E+06  0.4183071E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=62
  0.1183453E+04  0.2764111E+06  0.4281496E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=63
  0.1198588E+04  0.2736552E+06  0.4379921E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=64
  0.1213495E+04  0.2709694E+06  0.4478346E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=65
  0.1226527E+04  0.2679895E+06  0.4576772E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=66
  0.1236270E+04  0.2644316E+06  0.4675197E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=67
  0.1244330E+04  0.2606680E+06  0.4773622E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=68
  0.1252353E+04  0.2570487E+06  0.4872047E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=69
  0.1260339E+04  0.2535652E+06  0.4970472E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=70
  0.1268286E+04  0.2502093E+06  0.5068898E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=71
  0.1276194E+04  0.2469738E+06  0.5167323E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=72
  0.1284062E+04  0.2438519E+06  0.5265748E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=73
  0.1291881E+04  0.2408350E+06  0.5364173E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=74
  0.1299594E+04  0.2379077E+06  0.5462598E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=75
  0.1307268E+04  0.2350770E+06  0.5561024E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=76
  0.1314904E+04  0.2323378E+06  0.5659449E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=77
  0.1322500E+04  0.2296855E+06  0.5757874E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=78
  0.1330056E+04  0.2271155E+06  0.5856299E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=79
  0.1352677E+04  0.2164283E+06  0.6250000E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=80
  0.1365077E+04  0.2054693E+06  0.6643701E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=81
  0.1376859E+04  0.1956487E+06  0.7037402E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=82
  0.1387950E+04  0.1867758E+06  0.7431102E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=83
  0.1398543E+04  0.1787320E+06  0.7824803E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=84
  0.1408731E+04  0.1714097E+06  0.8218504E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=85
  0.1418403E+04  0.1646969E+06  0.8612205E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=86
  0.1427691E+04  0.1585283E+06  0.9005906E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=87
  0.1436678E+04  0.1528445E+06  0.9399606E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=88
  0.1445381E+04  0.1475887E+06  0.9793307E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=89
  0.1453796E+04  0.1427108E+06  0.1018701E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=90
  0.1461002E+04  0.1380816E+06  0.1058071E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=91
  0.1465857E+04  0.1335705E+06  0.1097441E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=92
  0.1468582E+04  0.1291843E+06  0.1136811E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=93
  0.1470483E+04  0.1250219E+06  0.1176181E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=94
  0.1472324E+04  0.1211240E+06  0.1215551E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=95
  0.1473938E+04  0.1174526E+06  0.1254921E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=96
  0.1475340E+04  0.1139882E+06  0.1294291E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=97
  0.1476622E+04  0.1107194E+06  0.1333661E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=98
  0.1477681E+04  0.1076218E+06  0.1373031E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=99
  0.1478681E+04  0.1046927E+06  0.1412402E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=100
  0.1479519E+04  0.1019113E+06  0.1451772E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=101
  0.1480222E+04  0.9926766E+05  0.1491142E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=102
  0.1480852E+04  0.9675532E+05  0.1530512E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=103
  0.1481427E+04  0.9436551E+05  0.1569882E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=104
  0.1481872E+04  0.9208452E+05  0.1609252E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=3, CurvPnt#=105
    0                                                                                                   Line 6 : number of output p-y curves
    3  101    2                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
    1    1                                                                                              Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed
  0.0000000E+00  0.5324267E-02  0.3850000E+02  0.1062500E+03  0.0000000E+00  0.2126494E+06              Line 10(  1) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+00  0.4872788E-02  0.5821249E+02  0.1050924E+03 -0.1286202E+02  0.2126494E+06              Line 10(  2) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+00  0.4430179E-02  0.7749670E+02  0.1015040E+03 -0.2700933E+02  0.2126494E+06              Line 10(  3) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+00  0.3999377E-02  0.9589045E+02  0.9536223E+02 -0.4123254E+02  0.2126494E+06              Line 10(  4) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+00  0.3583185E-02  0.1129293E+03  0.8676687E+02 -0.5427141E+02  0.2126494E+06              Line 10(  5) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+00  0.3184200E-02  0.1281873E+03  0.7603226E+02 -0.6500206E+02  0.2126494E+06              Line 10(  6) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+01  0.2804745E-02  0.1413138E+03  0.6353275E+02 -0.7388133E+02  0.2126494E+06              Line 10(  7) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+01  0.2446822E-02  0.1520186E+03  0.4971413E+02 -0.7965893E+02  0.2126494E+06              Line 10(  8) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+01  0.2112061E-02  0.1601123E+03  0.3506151E+02 -0.8314793E+02  0.2126494E+06              Line 10(  9) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+01  0.1801695E-02  0.1654802E+03  0.2011657E+02 -0.8290702E+02  0.2126494E+06              Line 10( 10) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.1516542E-02  0.1681291E+03  0.5586941E+01 -0.7853329E+02  0.2126494E+06              Line 10( 11) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1980000E+01  0.1257006E-02  0.1682003E+03 -0.8062541E+01 -0.7312762E+02  0.2126494E+06              Line 10( 12) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2160000E+01  0.1023098E-02  0.1658687E+03 -0.2047934E+02 -0.6483679E+02  0.2126494E+06              Line 10( 13) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2340000E+01  0.8144615E-03  0.1614036E+03 -0.3114031E+02 -0.5361842E+02  0.2126494E+06              Line 10( 14) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2520000E+01  0.6304173E-03  0.1551692E+03 -0.4001680E+02 -0.4500932E+02  0.2126494E+06              Line 10( 15) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2700000E+01  0.4700153E-03  0.1474457E+03 -0.4772685E+02 -0.4065791E+02  0.2126494E+06              Line 10( 16) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2880000E+01  0.3320785E-03  0.1383757E+03 -0.5437092E+02 -0.3316503E+02  0.2126494E+06              Line 10( 17) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3060000E+01  0.2152252E-03  0.1282037E+03 -0.5941713E+02 -0.2290404E+02  0.2126494E+06              Line 10( 18) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3240000E+01  0.1179055E-03  0.1172643E+03 -0.6267763E+02 -0.1332368E+02  0.2126494E+06              Line 10( 19) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3420000E+01  0.3845249E-04  0.1058698E+03 -0.6429074E+02 -0.4599822E+01  0.2126494E+06              Line 10( 20) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01 -0.2486979E-04  0.9430537E+02 -0.6442208E+02  0.3140564E+01  0.2126494E+06              Line 10( 21) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3780000E+01 -0.7382339E-04  0.8282398E+02 -0.6325594E+02  0.9816543E+01  0.2126494E+06              Line 10( 22) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3960000E+01 -0.1101576E-03  0.7164422E+02 -0.6098741E+02  0.1538933E+02  0.2126494E+06              Line 10( 23) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4140000E+01 -0.1355759E-03  0.6094887E+02 -0.5781518E+02  0.1985763E+02  0.2126494E+06              Line 10( 24) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4320000E+01 -0.1517078E-03  0.5088482E+02 -0.5393528E+02  0.2325243E+02  0.2126494E+06              Line 10( 25) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4500000E+01 -0.1600868E-03  0.4156406E+02 -0.4953572E+02  0.2563149E+02  0.2126494E+06              Line 10( 26) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4680000E+01 -0.1621328E-03  0.3306552E+02 -0.4479225E+02  0.2707383E+02  0.2126494E+06              Line 10( 27) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4860000E+01 -0.1591409E-03  0.2543762E+02 -0.3986492E+02  0.2767421E+02  0.2126494E+06              Line 10( 28) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5040000E+01 -0.1522733E-03  0.1870132E+02 -0.3489582E+02  0.2753804E+02  0.2126494E+06              Line 10( 29) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5220000E+01 -0.1425562E-03  0.1285355E+02 -0.3000751E+02  0.2677655E+02  0.2126494E+06              Line 10( 30) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01 -0.1308808E-03  0.7870782E+01 -0.2530238E+02  0.2550258E+02  0.2126494E+06              Line 10( 31) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5580000E+01 -0.1180061E-03  0.3712742E+01 -0.2086273E+02  0.2382688E+02  0.2126494E+06              Line 10( 32) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5760000E+01 -0.1045657E-03  0.3259562E+00 -0.1675136E+02  0.2185506E+02  0.2126494E+06              Line 10( 33) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5940000E+01 -0.9107567E-04 -0.2352790E+01 -0.1301274E+02  0.1968513E+02  0.2126494E+06              Line 10( 34) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6120000E+01 -0.7794411E-04 -0.4393272E+01 -0.9674570E+01  0.1740567E+02  0.2126494E+06              Line 10( 35) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6300000E+01 -0.6548193E-04 -0.5868939E+01 -0.6749544E+01  0.1509462E+02  0.2126494E+06              Line 10( 36) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6480000E+01 -0.5391396E-04 -0.6854377E+01 -0.4237361E+01  0.1281853E+02  0.2126494E+06              Line 10( 37) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6660000E+01 -0.4339034E-04 -0.7423136E+01 -0.2126784E+01  0.1063233E+02  0.2126494E+06              Line 10( 38) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6840000E+01 -0.3399774E-04 -0.7645935E+01 -0.3977155E+00  0.8579541E+01  0.2126494E+06              Line 10( 39) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7020000E+01 -0.2577010E-04 -0.7589241E+01  0.9767920E+00  0.6692764E+01  0.2126494E+06              Line 10( 40) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01 -0.1869879E-04 -0.7314198E+01  0.2028644E+01  0.4994478E+01  0.2126494E+06              Line 10( 41) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7380000E+01 -0.1274189E-04 -0.6875883E+01  0.2792970E+01  0.3498033E+01  0.2126494E+06              Line 10( 42) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7560000E+01 -0.7832620E-05 -0.6322868E+01  0.3306582E+01  0.2208766E+01  0.2126494E+06              Line 10( 43) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7740000E+01 -0.3886727E-05 -0.5697036E+01  0.3606639E+01  0.1125202E+01  0.2126494E+06              Line 10( 44) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7920000E+01 -0.8088536E-06 -0.5033618E+01  0.3729531E+01  0.2402609E+00  0.2126494E+06              Line 10( 45) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8100000E+01  0.1502080E-05 -0.4361417E+01  0.3709974E+01 -0.4575581E+00  0.2126494E+06              Line 10( 46) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8280000E+01  0.3148494E-05 -0.3703177E+01  0.3580318E+01 -0.9830575E+00  0.2126494E+06              Line 10( 47) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8460000E+01  0.4230679E-05 -0.3076053E+01  0.3370044E+01 -0.1353323E+01  0.2126494E+06              Line 10( 48) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8640000E+01  0.4844185E-05 -0.2492167E+01  0.3105431E+01 -0.1586823E+01  0.2126494E+06              Line 10( 49) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8820000E+01  0.5077977E-05 -0.1959200E+01  0.2809379E+01 -0.1702645E+01  0.2126494E+06              Line 10( 50) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01  0.5013258E-05 -0.1481011E+01  0.2501353E+01 -0.1719870E+01  0.2126494E+06              Line 10( 51) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9180000E+01  0.4722887E-05 -0.1058252E+01  0.2197425E+01 -0.1657103E+01  0.1002533E+07              Line 10( 52) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9360000E+01  0.4398315E-05 -0.6891377E+00  0.1906292E+01 -0.1577703E+01  0.1002533E+07              Line 10( 53) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9540000E+01  0.4051472E-05 -0.3711126E+00  0.1630631E+01 -0.1485203E+01  0.1002533E+07              Line 10( 54) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9720000E+01  0.3692635E-05 -0.1011923E+00  0.1372503E+01 -0.1382886E+01  0.1002533E+07              Line 10( 55) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9900000E+01  0.3330528E-05  0.1239267E+00  0.1133405E+01 -0.1273764E+01  0.1002533E+07              Line 10( 56) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1008000E+02  0.2972426E-05  0.3077705E+00  0.9143156E+00 -0.1160558E+01  0.1002533E+07              Line 10( 57) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1026000E+02  0.2624270E-05  0.4539993E+00  0.7157531E+00 -0.1045692E+01  0.1002533E+07              Line 10( 58) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1044000E+02  0.2290787E-05  0.5663286E+00  0.5378250E+00 -0.9312864E+00  0.1002533E+07              Line 10( 59) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1062000E+02  0.1975607E-05  0.6484604E+00  0.3802844E+00 -0.8191643E+00  0.1002533E+07              Line 10( 60) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02  0.1681383E-05  0.7040240E+00  0.2425825E+00 -0.7108571E+00  0.1002533E+07              Line 10( 61) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1098000E+02  0.1409912E-05  0.7365262E+00  0.1239199E+00 -0.6076170E+00  0.1002533E+07              Line 10( 62) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1116000E+02  0.1162245E-05  0.7493106E+00  0.2329537E-01 -0.5104329E+00  0.1002533E+07              Line 10( 63) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1134000E+02  0.9387936E-06  0.7455256E+00 -0.6044793E-01 -0.4200483E+00  0.1002533E+07              Line 10( 64) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1152000E+02  0.7394363E-06  0.7280996E+00 -0.1285806E+00 -0.3369817E+00  0.1002533E+07              Line 10( 65) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1170000E+02  0.5636098E-06  0.6997247E+00 -0.1824483E+00 -0.2615486E+00  0.1002533E+07              Line 10( 66) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1188000E+02  0.4103972E-06  0.6628463E+00 -0.2234373E+00 -0.1938838E+00  0.1002533E+07              Line 10( 67) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1206000E+02  0.2786065E-06  0.6196582E+00 -0.2529436E+00 -0.1339645E+00  0.1002533E+07              Line 10( 68) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1224000E+02  0.1668419E-06  0.5721036E+00 -0.2723474E+00 -0.8163310E-01  0.1002533E+07              Line 10( 69) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1242000E+02  0.7356674E-07  0.5218799E+00 -0.2829901E+00 -0.3661922E-01  0.1002533E+07              Line 10( 70) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02 -0.2842272E-08  0.4704479E+00 -0.2861563E+00  0.1439018E-02  0.1002533E+07              Line 10( 71) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1278000E+02 -0.6404729E-07  0.4190427E+00 -0.2830591E+00  0.3297492E-01  0.1002533E+07              Line 10( 72) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1296000E+02 -0.1117096E-06  0.3686883E+00 -0.2748286E+00  0.5847466E-01  0.1002533E+07              Line 10( 73) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1314000E+02 -0.1474566E-06  0.3202130E+00 -0.2625045E+00  0.7846025E-01  0.1002533E+07              Line 10( 74) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1332000E+02 -0.1728550E-06  0.2742663E+00 -0.2470303E+00  0.9347423E-01  0.1002533E+07              Line 10( 75) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1350000E+02 -0.1893895E-06  0.2313366E+00 -0.2292517E+00  0.1040661E+00  0.1002533E+07              Line 10( 76) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1368000E+02 -0.1984477E-06  0.1917690E+00 -0.2099155E+00  0.1107805E+00  0.1002533E+07              Line 10( 77) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1386000E+02 -0.2013083E-06  0.1557825E+00 -0.1896720E+00  0.1141473E+00  0.1002533E+07              Line 10( 78) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1404000E+02 -0.1991343E-06  0.1234879E+00 -0.1690782E+00  0.1146730E+00  0.1002533E+07              Line 10( 79) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1422000E+02 -0.1929694E-06  0.9490354E-01 -0.1486025E+00  0.1128344E+00  0.1002533E+07              Line 10( 80) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02 -0.1837373E-06  0.6997100E-01 -0.1286309E+00  0.1090729E+00  0.1002533E+07              Line 10( 81) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1458000E+02 -0.1722440E-06  0.4856947E-01 -0.1094731E+00  0.1037911E+00  0.1002533E+07              Line 10( 82) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1476000E+02 -0.1591809E-06  0.3052873E-01 -0.9137041E-01  0.9734987E-01  0.1002533E+07              Line 10( 83) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1494000E+02 -0.1451313E-06  0.1564084E-01 -0.7450286E-01  0.9006726E-01  0.1002533E+07              Line 10( 84) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1512000E+02 -0.1305761E-06  0.3670475E-02 -0.5899720E-01  0.8221788E-01  0.1002533E+07              Line 10( 85) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1530000E+02 -0.1159024E-06 -0.5636186E-02 -0.4493458E-01  0.7403342E-01  0.1002533E+07              Line 10( 86) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1548000E+02 -0.1014107E-06 -0.1254393E-01 -0.3235824E-01  0.6570379E-01  0.1002533E+07              Line 10( 87) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1566000E+02 -0.8732451E-07 -0.1732234E-01 -0.2128079E-01  0.5737899E-01  0.1002533E+07              Line 10( 88) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1584000E+02 -0.7379811E-07 -0.2024094E-01 -0.1169125E-01  0.4917143E-01  0.1002533E+07              Line 10( 89) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1602000E+02 -0.6092586E-07 -0.2156554E-01 -0.3561531E-02  0.4115875E-01  0.1002533E+07              Line 10( 90) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02 -0.4875057E-07 -0.2155569E-01  0.3147578E-02  0.3338691E-01  0.1002533E+07              Line 10( 91) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1638000E+02 -0.3727192E-07 -0.2046319E-01  0.8481034E-02  0.2587371E-01  0.1002533E+07              Line 10( 92) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1656000E+02 -0.2645460E-07 -0.1853153E-01  0.1248479E-01  0.1861248E-01  0.1002533E+07              Line 10( 93) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1674000E+02 -0.1623618E-07 -0.1599604E-01  0.1520176E-01  0.1157604E-01  0.1002533E+07              Line 10( 94) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1692000E+02 -0.6534730E-08 -0.1308481E-01  0.1666848E-01  0.4720895E-02  0.1002533E+07              Line 10( 95) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1710000E+02  0.2743846E-08 -0.1002008E-01  0.1691262E-01 -0.2008289E-02  0.1002533E+07              Line 10( 96) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1728000E+02  0.1169859E-07 -0.7019998E-02  0.1595121E-01 -0.8674003E-02  0.1002533E+07              Line 10( 97) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1746000E+02  0.2042647E-07 -0.4300656E-02  0.1378987E-01 -0.1534086E-01  0.1002533E+07              Line 10( 98) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1764000E+02  0.2901535E-07 -0.2078177E-02  0.1042287E-01 -0.2207023E-01  0.1002533E+07              Line 10( 99) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1782000E+02  0.3753707E-07 -0.5706865E-03  0.5834252E-02 -0.2891445E-01  0.1002533E+07              Line 10(100) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02  0.4604035E-07  0.0000000E+00  0.0000000E+00 -0.3591058E-01  0.1002533E+07              Line 10(101) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for LRFD load case 1
    2    1                                                                                              Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed
  0.0000000E+00  0.4625512E-02  0.3415629E-10  0.1108000E+03  0.0000000E+00  0.2126494E+06              Line 10(  1) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+00  0.4257019E-02  0.2018321E+02  0.1098732E+03 -0.1239726E+02  0.2126494E+06              Line 10(  2) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+00  0.3891602E-02  0.3999692E+02  0.1066041E+03 -0.2602628E+02  0.2126494E+06              Line 10(  3) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+00  0.3532279E-02  0.5899772E+02  0.1008724E+03 -0.3975911E+02  0.2126494E+06              Line 10(  4) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+00  0.3181945E-02  0.7673892E+02  0.9276972E+02 -0.5237119E+02  0.2126494E+06              Line 10(  5) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+00  0.2843303E-02  0.9281027E+02  0.8259560E+02 -0.6277452E+02  0.2126494E+06              Line 10(  6) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+01  0.2518802E-02  0.1068732E+03  0.7070913E+02 -0.7139737E+02  0.2126494E+06              Line 10(  7) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+01  0.2210584E-02  0.1186471E+03  0.5753893E+02 -0.7703822E+02  0.2126494E+06              Line 10(  8) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+01  0.1920444E-02  0.1279480E+03  0.4354854E+02 -0.8051054E+02  0.2126494E+06              Line 10(  9) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+01  0.1649799E-02  0.1346627E+03  0.2926148E+02 -0.8033458E+02  0.2126494E+06              Line 10( 10) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.1399671E-02  0.1387962E+03  0.1536922E+02 -0.7612386E+02  0.2126494E+06              Line 10( 11) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1980000E+01  0.1170691E-02  0.1404845E+03  0.2322300E+01 -0.7094191E+02  0.2126494E+06              Line 10( 12) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2160000E+01  0.9631152E-03  0.1398955E+03 -0.9544982E+01 -0.6301678E+02  0.2126494E+06              Line 10( 13) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2340000E+01  0.7768546E-03  0.1372858E+03 -0.1973498E+02 -0.5230540E+02  0.2126494E+06              Line 10( 14) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2520000E+01  0.6115113E-03  0.1330029E+03 -0.2823523E+02 -0.4424184E+02  0.2126494E+06              Line 10( 15) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2700000E+01  0.4664328E-03  0.1273083E+03 -0.3567101E+02 -0.4047794E+02  0.2126494E+06              Line 10( 16) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2880000E+01  0.3407515E-03  0.1203246E+03 -0.4218783E+02 -0.3403121E+02  0.2126494E+06              Line 10( 17) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3060000E+01  0.2334032E-03  0.1122612E+03 -0.4737586E+02 -0.2483853E+02  0.2126494E+06              Line 10( 18) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3240000E+01  0.1431594E-03  0.1033884E+03 -0.5105155E+02 -0.1617746E+02  0.2126494E+06              Line 10( 19) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3420000E+01  0.6866828E-04  0.9398200E+02 -0.5324681E+02 -0.8214341E+01  0.2126494E+06              Line 10( 20) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.8496541E-05  0.8430078E+02 -0.5408267E+02 -0.1072945E+01  0.2126494E+06              Line 10( 21) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3780000E+01 -0.3883084E-04  0.7457706E+02 -0.5371452E+02  0.5163466E+01  0.2126494E+06              Line 10( 22) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3960000E+01 -0.7479540E-04  0.6501378E+02 -0.5230938E+02  0.1044913E+02  0.2126494E+06              Line 10( 23) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4140000E+01 -0.1008542E-03  0.5578308E+02 -0.5003948E+02  0.1477199E+02  0.2126494E+06              Line 10( 24) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4320000E+01 -0.1184138E-03  0.4702587E+02 -0.4707656E+02  0.1814941E+02  0.2126494E+06              Line 10( 25) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4500000E+01 -0.1288083E-03  0.3885238E+02 -0.4358700E+02  0.2062350E+02  0.2126494E+06              Line 10( 26) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4680000E+01 -0.1332831E-03  0.3134352E+02 -0.3972781E+02  0.2225634E+02  0.2126494E+06              Line 10( 27) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4860000E+01 -0.1329824E-03  0.2455288E+02 -0.3564346E+02  0.2312530E+02  0.2126494E+06              Line 10( 28) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5040000E+01 -0.1289406E-03  0.1850925E+02 -0.3146353E+02  0.2331842E+02  0.2126494E+06              Line 10( 29) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5220000E+01 -0.1220788E-03  0.1321944E+02 -0.2730115E+02  0.2293023E+02  0.2126494E+06              Line 10( 30) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01 -0.1132027E-03  0.8671350E+01 -0.2325221E+02  0.2205795E+02  0.2126494E+06              Line 10( 31) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5580000E+01 -0.1030055E-03  0.4837141E+01 -0.1939517E+02  0.2079808E+02  0.2126494E+06              Line 10( 32) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5760000E+01 -0.9207127E-04  0.1676346E+01 -0.1579142E+02  0.1924362E+02  0.2126494E+06              Line 10( 33) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5940000E+01 -0.8088163E-04 -0.8611092E+00 -0.1248613E+02  0.1748178E+02  0.2126494E+06              Line 10( 34) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6120000E+01 -0.6982319E-04 -0.2832076E+01 -0.9509472E+01  0.1559219E+02  0.2126494E+06              Line 10( 35) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6300000E+01 -0.5919625E-04 -0.4297595E+01 -0.6878065E+01  0.1364567E+02  0.2126494E+06              Line 10( 36) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6480000E+01 -0.4922412E-04 -0.5320600E+01 -0.4596642E+01  0.1170347E+02  0.2126494E+06              Line 10( 37) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6660000E+01 -0.4006264E-04 -0.5963924E+01 -0.2659807E+01  0.9816912E+01  0.2126494E+06              Line 10( 38) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6840000E+01 -0.3180985E-04 -0.6288632E+01 -0.1053818E+01  0.8027413E+01  0.2126494E+06              Line 10( 39) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7020000E+01 -0.2451522E-04 -0.6352674E+01  0.2416665E+00  0.6366858E+01  0.2126494E+06              Line 10( 40) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01 -0.1818850E-04 -0.6209846E+01  0.1251920E+01  0.4858180E+01  0.2126494E+06              Line 10( 41) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7380000E+01 -0.1280794E-04 -0.5909042E+01  0.2005611E+01  0.3516166E+01  0.2126494E+06              Line 10( 42) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7560000E+01 -0.8327696E-05 -0.5493772E+01  0.2533420E+01  0.2348376E+01  0.2126494E+06              Line 10( 43) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7740000E+01 -0.4684504E-05 -0.5001909E+01  0.2866828E+01  0.1356158E+01  0.2126494E+06              Line 10( 44) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7920000E+01 -0.1803420E-05 -0.4465648E+01  0.3037094E+01  0.5356859E+00  0.2126494E+06              Line 10( 45) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8100000E+01  0.3972620E-06 -0.3911620E+01  0.3074414E+01 -0.1210125E+00  0.2126494E+06              Line 10( 46) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8280000E+01  0.2001957E-05 -0.3361153E+01  0.3007267E+01 -0.6250730E+00  0.2126494E+06              Line 10( 47) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8460000E+01  0.3094535E-05 -0.2830630E+01  0.2861920E+01 -0.9898896E+00  0.2126494E+06              Line 10( 48) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8640000E+01  0.3755828E-05 -0.2331920E+01  0.2662102E+01 -0.1230307E+01  0.2126494E+06              Line 10( 49) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8820000E+01  0.4061822E-05 -0.1872857E+01  0.2428801E+01 -0.1361928E+01  0.2126494E+06              Line 10( 50) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01  0.4082461E-05 -0.1457748E+01  0.2180178E+01 -0.1400547E+01  0.2126494E+06              Line 10( 51) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9180000E+01  0.3880992E-05 -0.1087883E+01  0.1931575E+01 -0.1361710E+01  0.1018398E+07              Line 10( 52) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9360000E+01  0.3644913E-05 -0.7621172E+00  0.1691351E+01 -0.1307453E+01  0.1018398E+07              Line 10( 53) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9540000E+01  0.3384588E-05 -0.4786979E+00  0.1462014E+01 -0.1240734E+01  0.1018398E+07              Line 10( 54) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9720000E+01  0.3109033E-05 -0.2354691E+00  0.1245558E+01 -0.1164328E+01  0.1018398E+07              Line 10( 55) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9900000E+01  0.2825986E-05 -0.2996007E-01  0.1043497E+01 -0.1080801E+01  0.1018398E+07              Line 10( 56) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1008000E+02  0.2541986E-05  0.1405316E+00  0.8568998E+00 -0.9924967E+00  0.1018398E+07              Line 10( 57) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1026000E+02  0.2262457E-05  0.2788637E+00  0.6864383E+00 -0.9015205E+00  0.1018398E+07              Line 10( 58) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1044000E+02  0.1991801E-05  0.3879811E+00  0.5324250E+00 -0.8097378E+00  0.1018398E+07              Line 10( 59) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1062000E+02  0.1733487E-05  0.4708557E+00  0.3948592E+00 -0.7187721E+00  0.1018398E+07              Line 10( 60) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02  0.1490154E-05  0.5304329E+00  0.2734689E+00 -0.6300090E+00  0.1018398E+07              Line 10( 61) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1098000E+02  0.1263696E-05  0.5695877E+00  0.1677537E+00 -0.5446036E+00  0.1018398E+07              Line 10( 62) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1116000E+02  0.1055360E-05  0.5910864E+00  0.7702516E-01 -0.4634914E+00  0.1018398E+07              Line 10( 63) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1134000E+02  0.8658289E-06  0.5975567E+00  0.4448139E-03 -0.3874014E+00  0.1018398E+07              Line 10( 64) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1152000E+02  0.6953088E-06  0.5914637E+00 -0.6293975E-01 -0.3168716E+00  0.1018398E+07              Line 10( 65) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1170000E+02  0.5436059E-06  0.5750927E+00 -0.1141621E+00 -0.2522656E+00  0.1018398E+07              Line 10( 66) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1188000E+02  0.4101994E-06  0.5505373E+00 -0.1543071E+00 -0.1937903E+00  0.1018398E+07              Line 10( 67) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1206000E+02  0.2943081E-06  0.5196925E+00 -0.1844845E+00 -0.1415144E+00  0.1018398E+07              Line 10( 68) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1224000E+02  0.1949506E-06  0.4842526E+00 -0.2058056E+00 -0.9538622E-01  0.1018398E+07              Line 10( 69) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1242000E+02  0.1109995E-06  0.4457130E+00 -0.2193631E+00 -0.5525206E-01  0.1018398E+07              Line 10( 70) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02  0.4122855E-07  0.4053746E+00 -0.2262144E+00 -0.2087367E-01  0.1018398E+07              Line 10( 71) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1278000E+02 -0.1564550E-07  0.3643522E+00 -0.2273680E+00  0.8055130E-02  0.1018398E+07              Line 10( 72) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1296000E+02 -0.6092781E-07  0.3235837E+00 -0.2237727E+00  0.3189281E-01  0.1018398E+07              Line 10( 73) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1314000E+02 -0.9591541E-07  0.2838424E+00 -0.2163092E+00  0.5103566E-01  0.1018398E+07              Line 10( 74) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1332000E+02 -0.1218727E-06  0.2457492E+00 -0.2057845E+00  0.6590468E-01  0.1018398E+07              Line 10( 75) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1350000E+02 -0.1400115E-06  0.2097866E+00 -0.1929291E+00  0.7693374E-01  0.1018398E+07              Line 10( 76) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1368000E+02 -0.1514760E-06  0.1763126E+00 -0.1783947E+00  0.8455923E-01  0.1018398E+07              Line 10( 77) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1386000E+02 -0.1573312E-06  0.1455749E+00 -0.1627554E+00  0.8921106E-01  0.1018398E+07              Line 10( 78) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1404000E+02 -0.1585550E-06  0.1177249E+00 -0.1465089E+00  0.9130512E-01  0.1018398E+07              Line 10( 79) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1422000E+02 -0.1560334E-06  0.9283091E-01 -0.1300801E+00  0.9123694E-01  0.1018398E+07              Line 10( 80) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02 -0.1505584E-06  0.7089122E-01 -0.1138249E+00  0.8937674E-01  0.1018398E+07              Line 10( 81) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1458000E+02 -0.1428280E-06  0.5184598E-01 -0.9803510E-01  0.8606556E-01  0.1018398E+07              Line 10( 82) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1476000E+02 -0.1334482E-06  0.3558827E-01 -0.8294407E-01  0.8161254E-01  0.1018398E+07              Line 10( 83) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1494000E+02 -0.1229361E-06  0.2197412E-01 -0.6873256E-01  0.7629312E-01  0.1018398E+07              Line 10( 84) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1512000E+02 -0.1117249E-06  0.1083145E-01 -0.5553484E-01  0.7034814E-01  0.1018398E+07              Line 10( 85) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1530000E+02 -0.1001692E-06  0.1967847E-02 -0.4344497E-01  0.6398374E-01  0.1018398E+07              Line 10( 86) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1548000E+02 -0.8855080E-07 -0.4822718E-02 -0.3252297E-01  0.5737187E-01  0.1018398E+07              Line 10( 87) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1566000E+02 -0.7708587E-07 -0.9754341E-02 -0.2280087E-01  0.5065141E-01  0.1018398E+07              Line 10( 88) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1584000E+02 -0.6593127E-07 -0.1304467E-01 -0.1428857E-01  0.4392978E-01  0.1018398E+07              Line 10( 89) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1602000E+02 -0.5519167E-07 -0.1491143E-01 -0.6979237E-02  0.3728499E-01  0.1018398E+07              Line 10( 90) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02 -0.4492649E-07 -0.1556986E-01 -0.8544701E-03  0.3076798E-01  0.1018398E+07              Line 10( 91) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1638000E+02 -0.3515665E-07 -0.1523112E-01  0.4111126E-02  0.2440532E-01  0.1018398E+07              Line 10( 92) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1656000E+02 -0.2587138E-07 -0.1410135E-01  0.7945799E-02  0.1820215E-01  0.1018398E+07              Line 10( 93) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1674000E+02 -0.1703474E-07 -0.1238156E-01  0.1067708E-01  0.1214539E-01  0.1018398E+07              Line 10( 94) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1692000E+02 -0.8592023E-08 -0.1026802E-01  0.1232881E-01  0.6207149E-02  0.1018398E+07              Line 10( 95) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1710000E+02 -0.4759763E-09 -0.7953172E-02  0.1291880E-01  0.3483788E-03  0.1018398E+07              Line 10( 96) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1728000E+02  0.7387043E-08 -0.5626885E-02  0.1245721E-01 -0.5477175E-02  0.1018398E+07              Line 10( 97) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1746000E+02  0.1507105E-07 -0.3477951E-02  0.1094558E-01 -0.1131879E-01  0.1018398E+07              Line 10( 98) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1764000E+02  0.2264440E-07 -0.1695678E-02  0.8376704E-02 -0.1722423E-01  0.1018398E+07              Line 10( 99) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1782000E+02  0.3016380E-07 -0.4714385E-03  0.4735383E-02 -0.2323489E-01  0.1018398E+07              Line 10(100) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02  0.3766821E-07  0.0000000E+00  0.0000000E+00 -0.2938047E-01  0.1018398E+07              Line 10(101) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for LRFD load case 2
    3    1                                                                                              Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed
  0.0000000E+00  0.3645478E-02  0.2200000E+02  0.8650000E+02  0.0000000E+00  0.2126494E+06              Line 10(  1) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+00  0.3329111E-02  0.3786945E+02  0.8549702E+02 -0.1159419E+02  0.2126494E+06              Line 10(  2) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+00  0.3018515E-02  0.5336514E+02  0.8231584E+02 -0.2420226E+02  0.2126494E+06              Line 10(  3) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+00  0.2716049E-02  0.6807636E+02  0.7686494E+02 -0.3681327E+02  0.2126494E+06              Line 10(  4) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+00  0.2423956E-02  0.8159243E+02  0.6924839E+02 -0.4826507E+02  0.2126494E+06              Line 10(  5) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+00  0.2144294E-02  0.9354038E+02  0.5976545E+02 -0.5755098E+02  0.2126494E+06              Line 10(  6) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+01  0.1878884E-02  0.1036176E+03  0.4877247E+02 -0.6504320E+02  0.2126494E+06              Line 10(  7) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+01  0.1629262E-02  0.1115800E+03  0.3671780E+02 -0.6934766E+02  0.2126494E+06              Line 10(  8) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+01  0.1396641E-02  0.1172869E+03  0.2438454E+02 -0.6813852E+02  0.2126494E+06              Line 10(  9) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+01  0.1181890E-02  0.1207767E+03  0.1243723E+02 -0.6505936E+02  0.2126494E+06              Line 10( 10) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.9855408E-03  0.1221487E+03  0.1181411E+01 -0.6045531E+02  0.2126494E+06              Line 10( 11) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1980000E+01  0.8078026E-03  0.1215518E+03 -0.9139089E+01 -0.5466692E+02  0.2126494E+06              Line 10( 12) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2160000E+01  0.6485846E-03  0.1191737E+03 -0.1834057E+02 -0.4802181E+02  0.2126494E+06              Line 10( 13) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2340000E+01  0.5075242E-03  0.1152300E+03 -0.2629651E+02 -0.4082744E+02  0.2126494E+06              Line 10( 14) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2520000E+01  0.3840207E-03  0.1099543E+03 -0.3293334E+02 -0.3336516E+02  0.2126494E+06              Line 10( 15) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2700000E+01  0.2772702E-03  0.1035893E+03 -0.3822543E+02 -0.2588576E+02  0.2126494E+06              Line 10( 16) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2880000E+01  0.1863029E-03  0.9637804E+02 -0.4218921E+02 -0.1860627E+02  0.2126494E+06              Line 10( 17) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3060000E+01  0.1100202E-03  0.8855753E+02 -0.4489389E+02 -0.1170823E+02  0.2126494E+06              Line 10( 18) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3240000E+01  0.4723030E-04  0.8034627E+02 -0.4642460E+02 -0.5337170E+01  0.2126494E+06              Line 10( 19) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3420000E+01 -0.3317728E-05  0.7195065E+02 -0.4686922E+02  0.3968783E+00  0.2126494E+06              Line 10( 20) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01 -0.4290311E-04  0.6355763E+02 -0.4634590E+02  0.5417815E+01  0.2126494E+06              Line 10( 21) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3780000E+01 -0.7280462E-04  0.5533109E+02 -0.4498700E+02  0.9681074E+01  0.2126494E+06              Line 10( 22) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3960000E+01 -0.9427571E-04  0.4741034E+02 -0.4293035E+02  0.1317058E+02  0.2126494E+06              Line 10( 23) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4140000E+01 -0.1085232E-03  0.3990956E+02 -0.4031443E+02  0.1589525E+02  0.2126494E+06              Line 10( 24) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4320000E+01 -0.1166899E-03  0.3291810E+02 -0.3727419E+02  0.1788519E+02  0.2126494E+06              Line 10( 25) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4500000E+01 -0.1198411E-03  0.2650144E+02 -0.3393762E+02  0.1918776E+02  0.2126494E+06              Line 10( 26) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4680000E+01 -0.1189545E-03  0.2070268E+02 -0.3042299E+02  0.1986367E+02  0.2126494E+06              Line 10( 27) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4860000E+01 -0.1149135E-03  0.1554455E+02 -0.2683678E+02  0.1998317E+02  0.2126494E+06              Line 10( 28) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5040000E+01 -0.1085041E-03  0.1103167E+02 -0.2327226E+02  0.1962255E+02  0.2126494E+06              Line 10( 29) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5220000E+01 -0.1004139E-03  0.7152980E+01 -0.1980875E+02  0.1886089E+02  0.2126494E+06              Line 10( 30) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01 -0.9123383E-04  0.3884367E+01 -0.1651132E+02  0.1777723E+02  0.2126494E+06              Line 10( 31) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5580000E+01 -0.8146192E-04  0.1191184E+01 -0.1343104E+02  0.1644817E+02  0.2126494E+06              Line 10( 32) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5760000E+01 -0.7150852E-04 -0.9692486E+00 -0.1060557E+02  0.1494585E+02  0.2126494E+06              Line 10( 33) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5940000E+01 -0.6170280E-04 -0.2645298E+01 -0.8060166E+01  0.1333646E+02  0.2126494E+06              Line 10( 34) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6120000E+01 -0.5230013E-04 -0.3888868E+01 -0.5808763E+01  0.1167912E+02  0.2126494E+06              Line 10( 35) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6300000E+01 -0.4348998E-04 -0.4753481E+01 -0.3855381E+01  0.1002513E+02  0.2126494E+06              Line 10( 36) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6480000E+01 -0.3540408E-04 -0.5292603E+01 -0.2195532E+01  0.8417637E+01  0.2126494E+06              Line 10( 37) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6660000E+01 -0.2812459E-04 -0.5558240E+01 -0.8176989E+00  0.6891622E+01  0.2126494E+06              Line 10( 38) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6840000E+01 -0.2169196E-04 -0.5599796E+01  0.2952162E+00  0.5474101E+01  0.2126494E+06              Line 10( 39) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7020000E+01 -0.1611254E-04 -0.5463193E+01  0.1164499E+01  0.4184596E+01  0.2126494E+06              Line 10( 40) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01 -0.1136552E-04 -0.5190231E+01  0.1814330E+01  0.3035749E+01  0.2126494E+06              Line 10( 41) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7380000E+01 -0.7409289E-05 -0.4818172E+01  0.2270614E+01  0.2034074E+01  0.2126494E+06              Line 10( 42) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7560000E+01 -0.4187176E-05 -0.4379522E+01  0.2559950E+01  0.1180766E+01  0.2126494E+06              Line 10( 43) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7740000E+01 -0.1632341E-05 -0.3901991E+01  0.2708749E+01  0.4725606E+00  0.2126494E+06              Line 10( 44) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7920000E+01  0.3279731E-06 -0.3408594E+01  0.2742512E+01 -0.9742075E-01  0.2126494E+06              Line 10( 45) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8100000E+01  0.1768942E-05 -0.2917867E+01  0.2685247E+01 -0.5388485E+00  0.2126494E+06              Line 10( 46) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8280000E+01  0.2765335E-05 -0.2444184E+01  0.2559043E+01 -0.8634233E+00  0.2126494E+06              Line 10( 47) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8460000E+01  0.3389323E-05 -0.1998127E+01  0.2383758E+01 -0.1084188E+01  0.2126494E+06              Line 10( 48) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8640000E+01  0.3708870E-05 -0.1586913E+01  0.2176838E+01 -0.1214925E+01  0.2126494E+06              Line 10( 49) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8820000E+01  0.3786629E-05 -0.1214837E+01  0.1953225E+01 -0.1269656E+01  0.2126494E+06              Line 10( 50) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01  0.3679292E-05 -0.8837243E+00  0.1725355E+01 -0.1262234E+01  0.2126494E+06              Line 10( 51) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9180000E+01  0.3437307E-05 -0.5933823E+00  0.1503211E+01 -0.1206036E+01  0.1011776E+07              Line 10( 52) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9360000E+01  0.3176321E-05 -0.3420980E+00  0.1292125E+01 -0.1139366E+01  0.1011776E+07              Line 10( 53) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9540000E+01  0.2904380E-05 -0.1277190E+00  0.1093759E+01 -0.1064697E+01  0.1011776E+07              Line 10( 54) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9720000E+01  0.2628348E-05  0.5216763E-01  0.9093483E+00 -0.9843122E+00  0.1011776E+07              Line 10( 55) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9900000E+01  0.2353988E-05  0.2001610E+00  0.7397346E+00 -0.9002850E+00  0.1011776E+07              Line 10( 56) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1008000E+02  0.2086037E-05  0.3189791E+00  0.5854062E+00 -0.8144751E+00  0.1011776E+07              Line 10( 57) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1026000E+02  0.1828300E-05  0.4113987E+00  0.4465364E+00 -0.7285220E+00  0.1011776E+07              Line 10( 58) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1044000E+02  0.1583738E-05  0.4802019E+00  0.3230233E+00 -0.6438458E+00  0.1011776E+07              Line 10( 59) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1062000E+02  0.1354553E-05  0.5281301E+00  0.2145286E+00 -0.5616512E+00  0.1011776E+07              Line 10( 60) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02  0.1142281E-05  0.5578449E+00  0.1205158E+00 -0.4829348E+00  0.1011776E+07              Line 10( 61) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1098000E+02  0.9478722E-06  0.5718960E+00  0.4028710E-01 -0.4084957E+00  0.1011776E+07              Line 10( 62) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1116000E+02  0.7717773E-06  0.5726947E+00 -0.2698283E-01 -0.3389479E+00  0.1011776E+07              Line 10( 63) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1134000E+02  0.6140217E-06  0.5624944E+00 -0.8221422E-01 -0.2747343E+00  0.1011776E+07              Line 10( 64) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1152000E+02  0.4742788E-06  0.5433758E+00 -0.1263931E+00 -0.2161421E+00  0.1011776E+07              Line 10( 65) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1170000E+02  0.3519364E-06  0.5172379E+00 -0.1605446E+00 -0.1633195E+00  0.1011776E+07              Line 10( 66) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1188000E+02  0.2461575E-06  0.4857930E+00 -0.1857097E+00 -0.1162921E+00  0.1011776E+07              Line 10( 67) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1206000E+02  0.1559351E-06  0.4505657E+00 -0.2029241E+00 -0.7497946E-01  0.1011776E+07              Line 10( 68) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1224000E+02  0.8014106E-07  0.4128955E+00 -0.2132013E+00 -0.3921174E-01  0.1011776E+07              Line 10( 69) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1242000E+02  0.1756915E-07  0.3739426E+00 -0.2175175E+00 -0.8745372E-02  0.1011776E+07              Line 10( 70) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02 -0.3302803E-07  0.3346951E+00 -0.2167996E+00  0.1672181E-01  0.1011776E+07              Line 10( 71) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1278000E+02 -0.7290731E-07  0.2959793E+00 -0.2119163E+00  0.3753653E-01  0.1011776E+07              Line 10( 72) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1296000E+02 -0.1033085E-06  0.2584709E+00 -0.2036711E+00  0.5407706E-01  0.1011776E+07              Line 10( 73) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1314000E+02 -0.1254326E-06  0.2227068E+00 -0.1927974E+00  0.6674149E-01  0.1011776E+07              Line 10( 74) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1332000E+02 -0.1404251E-06  0.1890985E+00 -0.1799564E+00  0.7593722E-01  0.1011776E+07              Line 10( 75) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1350000E+02 -0.1493621E-06  0.1579449E+00 -0.1657356E+00  0.8207172E-01  0.1011776E+07              Line 10( 76) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1368000E+02 -0.1532412E-06  0.1294457E+00 -0.1506501E+00  0.8554462E-01  0.1011776E+07              Line 10( 77) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1386000E+02 -0.1529751E-06  0.1037143E+00 -0.1351444E+00  0.8674103E-01  0.1011776E+07              Line 10( 78) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1404000E+02 -0.1493877E-06  0.8079012E-01 -0.1195953E+00  0.8602610E-01  0.1011776E+07              Line 10( 79) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1422000E+02 -0.1432133E-06  0.6065081E-01 -0.1043163E+00  0.8374069E-01  0.1011776E+07              Line 10( 80) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02 -0.1350966E-06  0.4322288E-01 -0.8956183E-01  0.8019808E-01  0.1011776E+07              Line 10( 81) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1458000E+02 -0.1255958E-06  0.2839208E-01 -0.7553265E-01  0.7568173E-01  0.1011776E+07              Line 10( 82) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1476000E+02 -0.1151858E-06  0.1601251E-01 -0.6238135E-01  0.7044385E-01  0.1011776E+07              Line 10( 83) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1494000E+02 -0.1042630E-06  0.5914849E-02 -0.5021797E-01  0.6470474E-01  0.1011776E+07              Line 10( 84) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1512000E+02 -0.9315079E-07 -0.2086559E-02 -0.3911579E-01  0.5865285E-01  0.1011776E+07              Line 10( 85) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1530000E+02 -0.8210543E-07 -0.8187553E-02 -0.2911695E-01  0.5244540E-01  0.1011776E+07              Line 10( 86) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1548000E+02 -0.7132225E-07 -0.1258907E-01 -0.2023801E-01  0.4620953E-01  0.1011776E+07              Line 10( 87) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1566000E+02 -0.6094221E-07 -0.1549302E-01 -0.1247521E-01  0.4004377E-01  0.1011776E+07              Line 10( 88) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1584000E+02 -0.5105830E-07 -0.1709909E-01 -0.5809472E-02  0.3401997E-01  0.1011776E+07              Line 10( 89) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1602000E+02 -0.4172196E-07 -0.1760240E-01 -0.2109828E-03  0.2818546E-01  0.1011776E+07              Line 10( 90) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02 -0.3294929E-07 -0.1719198E-01  0.4356592E-02  0.2256538E-01  0.1011776E+07              Line 10( 91) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1638000E+02 -0.2472716E-07 -0.1604992E-01  0.7932353E-02  0.1716530E-01  0.1011776E+07              Line 10( 92) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1656000E+02 -0.1701900E-07 -0.1435123E-01  0.1055488E-01  0.1197394E-01  0.1011776E+07              Line 10( 93) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1674000E+02 -0.9770402E-08 -0.1226415E-01  0.1225949E-01  0.6966079E-02  0.1011776E+07              Line 10( 94) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1692000E+02 -0.2914540E-08 -0.9950999E-02  0.1307593E-01  0.2105556E-02  0.1011776E+07              Line 10( 95) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1710000E+02  0.3622662E-08 -0.7569333E-02  0.1302680E-01 -0.2651516E-02  0.1011776E+07              Line 10( 96) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1728000E+02  0.9917473E-08 -0.5273350E-02  0.1212636E-01 -0.7353380E-02  0.1011776E+07              Line 10( 97) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1746000E+02  0.1604342E-07 -0.3215458E-02  0.1038014E-01 -0.1204907E-01  0.1011776E+07              Line 10( 98) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1764000E+02  0.2206639E-07 -0.1547860E-02  0.7785108E-02 -0.1678458E-01  0.1011776E+07              Line 10( 99) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1782000E+02  0.2803980E-07 -0.4240361E-03  0.4330605E-02 -0.2159879E-01  0.1011776E+07              Line 10(100) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02  0.3399962E-07  0.0000000E+00  0.0000000E+00 -0.2651905E-01  0.1011776E+07              Line 10(101) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for LRFD load case 3
  0.1062500E+03  0.5324267E-02  0.1682003E+03  0.1062500E+03 -0.2524511E-02                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
  0.1108000E+03  0.4625512E-02  0.1404845E+03  0.1108000E+03 -0.2047180E-02                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
  0.8650000E+02  0.3645478E-02  0.1221487E+03  0.8650000E+02 -0.1766903E-02                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
