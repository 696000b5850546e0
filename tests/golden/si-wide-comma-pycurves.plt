    3    2    0
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3e : Number of axial thrusts for elastic section
  150            0.4500000E+03  0.0000000E+00                                                           Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at top of section
  0.1699140E+07  0.1699140E+06  0.1000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.3398280E+07  0.1699140E+06  0.2000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.5097420E+07  0.1699140E+06  0.3000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.6796560E+07  0.1699140E+06  0.4000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.8495700E+07  0.1699140E+06  0.5000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.1019484E+08  0.1699140E+06  0.6000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.1189398E+08  0.1699140E+06  0.7000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.1359312E+08  0.1699140E+06  0.8000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.1529226E+08  0.1699140E+06  0.9000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.1699140E+08  0.1699140E+06  0.1000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.1869054E+08  0.1699140E+06  0.1100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.2038968E+08  0.1699140E+06  0.1200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.2208882E+08  0.1699140E+06  0.1300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.2378796E+08  0.1699140E+06  0.1400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.2548710E+08  0.1699140E+06  0.1500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.2718624E+08  0.1699140E+06  0.1600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.2888538E+08  0.1699140E+06  0.1700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.3058452E+08  0.1699140E+06  0.1800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.3228366E+08  0.1699140E+06  0.1900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.3398280E+08  0.1699140E+06  0.2000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.3568194E+08  0.1699140E+06  0.2100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.3738108E+08  0.1699140E+06  0.2200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.3908022E+08  0.1699140E+06  0.2300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.4077936E+08  0.1699140E+06  0.2400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.4247850E+08  0.1699140E+06  0.2500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.4417764E+08  0.1699140E+06  0.2600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.4587678E+08  0.1699140E+06  0.2700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.4757592E+08  0.1699140E+06  0.2800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.4927506E+08  0.1699140E+06  0.2900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.5097420E+08  0.1699140E+06  0.3000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.5267334E+08  0.1699140E+06  0.3100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.5437248E+08  0.1699140E+06  0.3200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.5607162E+08  0.1699140E+06  0.3300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.5777076E+08  0.1699140E+06  0.3400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.5946990E+08  0.1699140E+06  0.3500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.6116904E+08  0.1699140E+06  0.3600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.6286818E+08  0.1699140E+06  0.3700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.6456732E+08  0.1699140E+06  0.3800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.6626646E+08  0.1699140E+06  0.3900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.6796560E+08  0.1699140E+06  0.4000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.6966474E+08  0.1699140E+06  0.4100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.7136388E+08  0.1699140E+06  0.4200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.7306302E+08  0.1699140E+06  0.4300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.7476216E+08  0.1699140E+06  0.4400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.7646130E+08  0.1699140E+06  0.4500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.7816044E+08  0.1699140E+06  0.4600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.7985958E+08  0.1699140E+06  0.4700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.8155872E+08  0.1699140E+06  0.4800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.8325786E+08  0.1699140E+06  0.4900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.8495700E+08  0.1699140E+06  0.5000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.8665614E+08  0.1699140E+06  0.5100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.8835528E+08  0.1699140E+06  0.5200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.9005442E+08  0.1699140E+06  0.5300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.9175356E+08  0.1699140E+06  0.5400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.9345270E+08  0.1699140E+06  0.5500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.9515184E+08  0.1699140E+06  0.5600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.9685098E+08  0.1699140E+06  0.5700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.9855012E+08  0.1699140E+06  0.5800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.1002493E+09  0.1699140E+06  0.5900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.1019484E+09  0.1699140E+06  0.6000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.1036475E+09  0.1699140E+06  0.6100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.1053467E+09  0.1699140E+06  0.6200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.1070458E+09  0.1699140E+06  0.6300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.1087450E+09  0.1699140E+06  0.6400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.1104441E+09  0.1699140E+06  0.6500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.1121432E+09  0.1699140E+06  0.6600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.1138424E+09  0.1699140E+06  0.6700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.1155415E+09  0.1699140E+06  0.6800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.1172407E+09  0.1699140E+06  0.6900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.1189398E+09  0.1699140E+06  0.7000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.1206389E+09  0.1699140E+06  0.7100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.1223381E+09  0.1699140E+06  0.7200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.1240372E+09  0.1699140E+06  0.7300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.1257364E+09  0.1699140E+06  0.7400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.1274355E+09  0.1699140E+06  0.7500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.1291346E+09  0.1699140E+06  0.7600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.1308338E+09  0.1699140E+06  0.7700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.1325329E+09  0.1699140E+06  0.7800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.1342321E+09  0.1699140E+06  0.7900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.1359312E+09  0.1699140E+06  0.8000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.1376303E+09  0.1699140E+06  0.8100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.1393295E+09  0.1699140E+06  0.8200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.1410286E+09  0.1699140E+06  0.8300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.1427278E+09  0.1699140E+06  0.8400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.1444269E+09  0.1699140E+06  0.8500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.1461260E+09  0.1699140E+06  0.8600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.1478252E+09  0.1699140E+06  0.8700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.1495243E+09  0.1699140E+06  0.8800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.1512235E+09  0.1699140E+06  0.8900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.1529226E+09  0.1699140E+06  0.9000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.1546217E+09  0.1699140E+06  0.9100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.1563209E+09  0.1699140E+06  0.9200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.1580200E+09  0.1699140E+06  0.9300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.1597192E+09  0.1699140E+06  0.9400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.1614183E+09  0.1699140E+06  0.9500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.1631174E+09  0.1699140E+06  0.9600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.1648166E+09  0.1699140E+06  0.9700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.1665157E+09  0.1699140E+06  0.9800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.1682149E+09  0.1699140E+06  0.9900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.1699140E+09  0.1699140E+06  0.1000000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.1716131E+09  0.1699140E+06  0.1010000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.1733123E+09  0.1699140E+06  0.1020000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.1750114E+09  0.1699140E+06  0.1030000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.1767106E+09  0.1699140E+06  0.1040000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.1784097E+09  0.1699140E+06  0.1050000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.1801088E+09  0.1699140E+06  0.1060000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.1818080E+09  0.1699140E+06  0.1070000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.1835071E+09  0.1699140E+06  0.1080000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.1852063E+09  0.1699140E+06  0.1090000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.1869054E+09  0.1699140E+06  0.1100000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.1886045E+09  0.1699140E+06  0.1110000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.1903037E+09  0.1699140E+06  0.1120000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.1920028E+09  0.1699140E+06  0.1130000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.1937020E+09  0.1699140E+06  0.1140000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.1954011E+09  0.1699140E+06  0.1150000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.1971002E+09  0.1699140E+06  0.1160000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.1987994E+09  0.1699140E+06  0.1170000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.2004985E+09  0.1699140E+06  0.1180000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.2021977E+09  0.1699140E+06  0.1190000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.2038968E+09  0.1699140E+06  0.1200000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=120
  0.2055959E+09  0.1699140E+06  0.1210000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=121
  0.2072951E+09  0.1699140E+06  0.1220000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=122
  0.2089942E+09  0.1699140E+06  0.1230000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=123
  0.2106934E+09  0.1699140E+06  0.1240000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=124
  0.2123925E+09  0.1699140E+06  0.1250000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=125
  0.2140916E+09  0.1699140E+06  0.1260000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=126
  0.2157908E+09  0.1699140E+06  0.1270000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=127
  0.2174899E+09  0.1699140E+06  0.1280000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=128
  0.2191891E+09  0.1699140E+06  0.1290000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=129
  0.2208882E+09  0.1699140E+06  0.1300000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=130
  0.2225873E+09  0.1699140E+06  0.1310000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=131
  0.2242865E+09  0.1699140E+06  0.1320000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=132
  0.2259856E+09  0.1699140E+06  0.1330000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=133
  0.2276848E+09  0.1699140E+06  0.1340000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=134
  0.2293839E+09  0.1699140E+06  0.1350000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=135
  0.2310830E+09  0.1699140E+06  0.1360000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=136
  0.2327822E+09  0.1699140E+06  0.1370000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=137
  0.2344813E+09  0.1699140E+06  0.1380000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=138
  0.2361805E+09  0.1699140E+06  0.1390000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=139
  0.2378796E+09  0.1699140E+06  0.1400000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=140
  0.2395787E+09  0.1699140E+06  0.1410000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=141
  0.2412779E+09  0.1699140E+06  0.1420000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=142
  0.2429770E+09  0.1699140E+06  0.1430000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=143
  0.2446762E+09  0.1699140E+06  0.1440000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=144
  0.2463753E+09  0.1699140E+06  0.1450000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=145
  0.2480744E+09  0.1699140E+06  0.1460000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=146
  0.2497736E+09  0.1699140E+06  0.1470000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=147
  0.2514727E+09  0.1699140E+06  0.1480000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=148
  0.2531719E+09  0.1699140E+06  0.1490000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=149
  0.2548710E+09  0.1699140E+06  0.1500000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=150
    2                                                                                                   Line 6 : number of output p-y curves
  0.1500000E+01   17                                                                                    Line 7:  API soft clay p-y curve depth (m), no. points on p-y curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m),  p(kN/m),  for API soft clay
  0.6971429E-04  0.4236661E+01                                                                          Line 8(1): y(m),  p(kN/m),  for API soft clay
  0.5577143E-03  0.8473321E+01                                                                          Line 8(1): y(m),  p(kN/m),  for API soft clay
  0.1882286E-02  0.1270998E+02                                                                          Line 8(1): y(m),  p(kN/m),  for API soft clay
  0.4461714E-02  0.1694664E+02                                                                          Line 8(1): y(m),  p(kN/m),  for API soft clay
  0.8714286E-02  0.2118330E+02                                                                          Line 8(1): y(m),  p(kN/m),  for API soft clay
  0.1505829E-01  0.2541996E+02                                                                          Line 8(1): y(m),  p(kN/m),  for API soft clay
  0.2391200E-01  0.2965663E+02                                                                          Line 8(1): y(m),  p(kN/m),  for API soft clay
  0.3569371E-01  0.3389329E+02                                                                          Line 8(1): y(m),  p(kN/m),  for API soft clay
  0.5082171E-01  0.3812995E+02                                                                          Line 8(1): y(m),  p(kN/m),  for API soft clay
  0.6971429E-01  0.4236661E+02                                                                          Line 8(1): y(m),  p(kN/m),  for API soft clay
  0.9278971E-01  0.4660327E+02                                                                          Line 8(1): y(m),  p(kN/m),  for API soft clay
  0.1204663E+00  0.5083993E+02                                                                          Line 8(1): y(m),  p(kN/m),  for API soft clay
  0.1531623E+00  0.5507659E+02                                                                          Line 8(1): y(m),  p(kN/m),  for API soft clay
  0.1912960E+00  0.5931325E+02                                                                          Line 8(1): y(m),  p(kN/m),  for API soft clay
  0.2352857E+00  0.6354991E+02                                                                          Line 8(1): y(m),  p(kN/m),  for API soft clay
  0.2499911E+00  0.6354991E+02                                                                          Line 8(1): y(m),  p(kN/m),  for API soft clay
  0.6000000E+01   17                                                                                    Line 7:  API soft clay p-y curve depth (m), no. points on p-y curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(2): y(m),  p(kN/m),  for API soft clay
  0.6196825E-04  0.1045714E+02                                                                          Line 8(2): y(m),  p(kN/m),  for API soft clay
  0.4957460E-03  0.2091429E+02                                                                          Line 8(2): y(m),  p(kN/m),  for API soft clay
  0.1673143E-02  0.3137143E+02                                                                          Line 8(2): y(m),  p(kN/m),  for API soft clay
  0.3965968E-02  0.4182857E+02                                                                          Line 8(2): y(m),  p(kN/m),  for API soft clay
  0.7746032E-02  0.5228571E+02                                                                          Line 8(2): y(m),  p(kN/m),  for API soft clay
  0.1338514E-01  0.6274286E+02                                                                          Line 8(2): y(m),  p(kN/m),  for API soft clay
  0.2125511E-01  0.7320000E+02                                                                          Line 8(2): y(m),  p(kN/m),  for API soft clay
  0.3172775E-01  0.8365714E+02                                                                          Line 8(2): y(m),  p(kN/m),  for API soft clay
  0.4517486E-01  0.9411429E+02                                                                          Line 8(2): y(m),  p(kN/m),  for API soft clay
  0.6196825E-01  0.1045714E+03                                                                          Line 8(2): y(m),  p(kN/m),  for API soft clay
  0.8247975E-01  0.1150286E+03                                                                          Line 8(2): y(m),  p(kN/m),  for API soft clay
  0.1070811E+00  0.1254857E+03                                                                          Line 8(2): y(m),  p(kN/m),  for API soft clay
  0.1361443E+00  0.1359429E+03                                                                          Line 8(2): y(m),  p(kN/m),  for API soft clay
  0.1700409E+00  0.1464000E+03                                                                          Line 8(2): y(m),  p(kN/m),  for API soft clay
  0.2091429E+00  0.1568571E+03                                                                          Line 8(2): y(m),  p(kN/m),  for API soft clay
  0.2222143E+00  0.1568571E+03                                                                          Line 8(2): y(m),  p(kN/m),  for API soft clay
    1  101    2                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
    1    1                                                                                              Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed
  0.0000000E+00  0.2099930E-01  0.0000000E+00  0.9000000E+02 -0.1615928E+02  0.1699140E+06              Line 10(  1) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+00  0.1999844E-01  0.1638861E+02  0.8699286E+02 -0.1725337E+02  0.1699140E+06              Line 10(  2) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+00  0.1900071E-01  0.3221680E+02  0.8379148E+02 -0.1831753E+02  0.1699140E+06              Line 10(  3) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+00  0.1800912E-01  0.4744873E+02  0.8040151E+02 -0.1934879E+02  0.1699140E+06              Line 10(  4) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+00  0.1702657E-01  0.6204970E+02  0.7682915E+02 -0.2034410E+02  0.1699140E+06              Line 10(  5) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+00  0.1605586E-01  0.7598619E+02  0.7308114E+02 -0.2130042E+02  0.1699140E+06              Line 10(  6) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+01  0.1509964E-01  0.8922603E+02  0.6916479E+02 -0.2221466E+02  0.1699140E+06              Line 10(  7) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+01  0.1416044E-01  0.1017385E+03  0.6508793E+02 -0.2308371E+02  0.1699140E+06              Line 10(  8) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+01  0.1324063E-01  0.1134942E+03  0.6085900E+02 -0.2390441E+02  0.1699140E+06              Line 10(  9) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+01  0.1234247E-01  0.1244658E+03  0.5648698E+02 -0.2467360E+02  0.1699140E+06              Line 10( 10) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.1146804E-01  0.1346272E+03  0.5198143E+02 -0.2538806E+02  0.1699140E+06              Line 10( 11) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1980000E+01  0.1061928E-01  0.1439545E+03  0.4735250E+02 -0.2604454E+02  0.1699140E+06              Line 10( 12) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2160000E+01  0.9797966E-02  0.1524257E+03  0.4261091E+02 -0.2663976E+02  0.1699140E+06              Line 10( 13) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2340000E+01  0.9005721E-02  0.1600206E+03  0.3776800E+02 -0.2717039E+02  0.1699140E+06              Line 10( 14) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2520000E+01  0.8243990E-02  0.1667214E+03  0.3283569E+02 -0.2763302E+02  0.1699140E+06              Line 10( 15) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2700000E+01  0.7514051E-02  0.1725127E+03  0.2782654E+02 -0.2802422E+02  0.1699140E+06              Line 10( 16) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2880000E+01  0.6817006E-02  0.1773811E+03  0.2275372E+02 -0.2834044E+02  0.1699140E+06              Line 10( 17) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3060000E+01  0.6153786E-02  0.1813161E+03  0.1763106E+02 -0.2857806E+02  0.1699140E+06              Line 10( 18) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3240000E+01  0.5525140E-02  0.1843096E+03  0.1247303E+02 -0.2873332E+02  0.1699140E+06              Line 10( 19) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3420000E+01  0.4931638E-02  0.1863564E+03  0.7294827E+01 -0.2880231E+02  0.1699140E+06              Line 10( 20) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.4373673E-02  0.1874539E+03  0.2112339E+01 -0.2878089E+02  0.1699140E+06              Line 10( 21) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3780000E+01  0.3851451E-02  0.1876029E+03 -0.3057762E+01 -0.2866466E+02  0.1699140E+06              Line 10( 22) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3960000E+01  0.3365003E-02  0.1868070E+03 -0.8197975E+01 -0.2844882E+02  0.1699140E+06              Line 10( 23) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4140000E+01  0.2914176E-02  0.1850734E+03 -0.1328989E+02 -0.2812804E+02  0.1699140E+06              Line 10( 24) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4320000E+01  0.2498640E-02  0.1824125E+03 -0.1831408E+02 -0.2769624E+02  0.1699140E+06              Line 10( 25) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4500000E+01  0.2117886E-02  0.1788387E+03 -0.2324991E+02 -0.2714632E+02  0.1699140E+06              Line 10( 26) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4680000E+01  0.1771235E-02  0.1743699E+03 -0.2807534E+02 -0.2646958E+02  0.1699140E+06              Line 10( 27) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4860000E+01  0.1457834E-02  0.1690286E+03 -0.3276655E+02 -0.2565501E+02  0.1699140E+06              Line 10( 28) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5040000E+01  0.1176663E-02  0.1628415E+03 -0.3729742E+02 -0.2468798E+02  0.1699140E+06              Line 10( 29) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5220000E+01  0.9265440E-03  0.1558406E+03 -0.4163865E+02 -0.2354793E+02  0.1699140E+06              Line 10( 30) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01  0.7061413E-03  0.1480633E+03 -0.4575634E+02 -0.2220413E+02  0.1699140E+06              Line 10( 31) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5580000E+01  0.5139721E-03  0.1395540E+03 -0.4960933E+02 -0.2060685E+02  0.1699140E+06              Line 10( 32) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5760000E+01  0.3484136E-03  0.1303650E+03 -0.5311392E+02 -0.1833311E+02  0.1699140E+06              Line 10( 33) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5940000E+01  0.2077138E-03  0.1205708E+03 -0.5616766E+02 -0.1559730E+02  0.1699140E+06              Line 10( 34) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6120000E+01  0.9000497E-04  0.1102609E+03 -0.5864529E+02 -0.1193188E+02  0.1699140E+06              Line 10( 35) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6300000E+01 -0.6678800E-05  0.9955494E+02 -0.5926569E+02  0.5038540E+01  0.1699140E+06              Line 10( 36) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6480000E+01 -0.8437897E-04  0.8900371E+02 -0.5773967E+02  0.1191718E+02  0.1699140E+06              Line 10( 37) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6660000E+01 -0.1451075E-03  0.7883095E+02 -0.5536841E+02  0.1443021E+02  0.1699140E+06              Line 10( 38) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6840000E+01 -0.1908042E-03  0.6911897E+02 -0.5263194E+02  0.1597494E+02  0.1699140E+06              Line 10( 39) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7020000E+01 -0.2233209E-03  0.5991865E+02 -0.4966327E+02  0.1701027E+02  0.1699140E+06              Line 10( 40) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01 -0.2444121E-03  0.5126432E+02 -0.4653839E+02  0.1771062E+02  0.1699140E+06              Line 10( 41) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7380000E+01 -0.2557279E-03  0.4317941E+02 -0.4330967E+02  0.1816408E+02  0.1699140E+06              Line 10( 42) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7560000E+01 -0.2588101E-03  0.3567931E+02 -0.4001688E+02  0.1842244E+02  0.1699140E+06              Line 10( 43) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7740000E+01 -0.2550888E-03  0.2877304E+02 -0.3669213E+02  0.1851922E+02  0.1699140E+06              Line 10( 44) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7920000E+01 -0.2458809E-03  0.2246433E+02 -0.3336242E+02  0.1847762E+02  0.1699140E+06              Line 10( 45) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8100000E+01 -0.2323895E-03  0.1675236E+02 -0.3005112E+02  0.1831455E+02  0.1699140E+06              Line 10( 46) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8280000E+01 -0.2157036E-03  0.1163234E+02 -0.2677896E+02  0.1804282E+02  0.1699140E+06              Line 10( 47) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8460000E+01 -0.1967995E-03  0.7095917E+01 -0.2356459E+02  0.1767245E+02  0.1699140E+06              Line 10( 48) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8640000E+01 -0.1765424E-03  0.3131469E+01 -0.2042503E+02  0.1721147E+02  0.1699140E+06              Line 10( 49) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8820000E+01 -0.1556882E-03 -0.2755954E+00 -0.1737602E+02  0.1666643E+02  0.1699140E+06              Line 10( 50) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01 -0.1348866E-03 -0.3142644E+01 -0.1443219E+02  0.1604279E+02  0.1699140E+06              Line 10( 51) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9180000E+01 -0.1146841E-03 -0.5489637E+01 -0.1160729E+02  0.1534506E+02  0.1699140E+06              Line 10( 52) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9360000E+01 -0.9552853E-04 -0.7338978E+01 -0.8914306E+01  0.1457695E+02  0.1699140E+06              Line 10( 53) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9540000E+01 -0.7777233E-04 -0.8715397E+01 -0.6365656E+01  0.1374138E+02  0.1699140E+06              Line 10( 54) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9720000E+01 -0.6167803E-04 -0.9645847E+01 -0.3973299E+01  0.1284036E+02  0.1699140E+06              Line 10( 55) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9900000E+01 -0.4742305E-04 -0.1015944E+02 -0.1748948E+01  0.1187465E+02  0.1699140E+06              Line 10( 56) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1008000E+02 -0.3510532E-04 -0.1028743E+02  0.2956455E+00  0.1084305E+02  0.1699140E+06              Line 10( 57) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1026000E+02 -0.2474924E-04 -0.1006321E+02  0.2148194E+01  0.9740827E+01  0.1699140E+06              Line 10( 58) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1044000E+02 -0.1631206E-04 -0.9522533E+01  0.3794908E+01  0.8555995E+01  0.1699140E+06              Line 10( 59) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1062000E+02 -0.9690682E-05 -0.8703822E+01  0.5218272E+01  0.7259154E+01  0.1699140E+06              Line 10( 60) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02 -0.4728991E-05 -0.7649168E+01  0.6390671E+01  0.5767498E+01  0.1699140E+06              Line 10( 61) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1098000E+02 -0.1225880E-05 -0.6406990E+01  0.7243643E+01  0.3709977E+01  0.1699140E+06              Line 10( 62) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1116000E+02  0.1055517E-05 -0.5044059E+01  0.7256689E+01 -0.3565029E+01  0.1699140E+06              Line 10( 63) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1134000E+02  0.2375089E-05 -0.3796203E+01  0.6511717E+01 -0.4712434E+01  0.1699140E+06              Line 10( 64) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1152000E+02  0.2970783E-05 -0.2700703E+01  0.5626588E+01 -0.5122332E+01  0.1699140E+06              Line 10( 65) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1170000E+02  0.3051495E-05 -0.1770935E+01  0.4696393E+01 -0.5213167E+01  0.1699140E+06              Line 10( 66) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1188000E+02  0.2794516E-05 -0.1009922E+01  0.3767782E+01 -0.5104739E+01  0.1699140E+06              Line 10( 67) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1206000E+02  0.2344960E-05 -0.4142158E+00  0.2871683E+01 -0.4851916E+01  0.1699140E+06              Line 10( 68) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1224000E+02  0.1816420E-05  0.2432383E-01  0.2031394E+01 -0.4484621E+01  0.1699140E+06              Line 10( 69) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1242000E+02  0.1292518E-05  0.3175597E+00  0.1266067E+01 -0.4019014E+01  0.1699140E+06              Line 10( 70) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02  0.8291699E-06  0.4805522E+00  0.5930316E+00 -0.3459158E+01  0.1699140E+06              Line 10( 71) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1278000E+02  0.4574557E-06  0.5314269E+00  0.3064266E-01 -0.2789609E+01  0.1699140E+06              Line 10( 72) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1296000E+02  0.1870764E-06  0.4918725E+00 -0.3947217E+00 -0.1936662E+01  0.1699140E+06              Line 10( 73) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1314000E+02  0.1048975E-07  0.3895282E+00 -0.5724642E+00 -0.3825469E-01  0.1699140E+06              Line 10( 74) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1332000E+02 -0.9181987E-07  0.2859109E+00 -0.5453799E+00  0.3391908E+00  0.1699140E+06              Line 10( 75) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1350000E+02 -0.1396107E-06  0.1932589E+00 -0.4678358E+00  0.5224109E+00  0.1699140E+06              Line 10( 76) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1368000E+02 -0.1505499E-06  0.1175165E+00 -0.3694616E+00  0.5706360E+00  0.1699140E+06              Line 10( 77) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1386000E+02 -0.1390806E-06  0.6025254E-01 -0.2700456E+00  0.5339854E+00  0.1699140E+06              Line 10( 78) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1404000E+02 -0.1161220E-06  0.2028455E-01 -0.1813423E+00  0.4516076E+00  0.1699140E+06              Line 10( 79) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1422000E+02 -0.8929548E-07 -0.5053085E-02 -0.1090382E+00  0.3517710E+00  0.1699140E+06              Line 10( 80) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02 -0.6343250E-07 -0.1899291E-01 -0.5459799E-01  0.2531203E+00  0.1699140E+06              Line 10( 81) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1458000E+02 -0.4119118E-07 -0.2473001E-01 -0.1683249E-01  0.1664964E+00  0.1699140E+06              Line 10( 82) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1476000E+02 -0.2366549E-07 -0.2507050E-01  0.6872773E-02  0.9689539E-01  0.1699140E+06              Line 10( 83) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1494000E+02 -0.1092036E-07 -0.2226943E-01  0.1966956E-01  0.4529118E-01  0.1699140E+06              Line 10( 84) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1512000E+02 -0.2421674E-08 -0.1799902E-01  0.2466141E-01  0.1017381E-01  0.1699140E+06              Line 10( 85) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1530000E+02  0.2644877E-08 -0.1339743E-01  0.2456406E-01 -0.1125557E-01  0.1699140E+06              Line 10( 86) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1548000E+02  0.5156743E-08 -0.9159367E-02  0.2155037E-01 -0.2222979E-01  0.1699140E+06              Line 10( 87) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1566000E+02  0.5922058E-08 -0.5640767E-02  0.1722226E-01 -0.2586032E-01  0.1699140E+06              Line 10( 88) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1584000E+02  0.5611766E-08 -0.2959557E-02  0.1266070E-01 -0.2482370E-01  0.1699140E+06              Line 10( 89) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1602000E+02  0.4737131E-08 -0.1082381E-02  0.8516121E-02 -0.2122720E-01  0.1699140E+06              Line 10( 90) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02  0.3656103E-08  0.1071263E-03  0.5112005E-02 -0.1659631E-01  0.1699140E+06              Line 10( 91) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1638000E+02  0.2595502E-08  0.7589042E-03  0.2544154E-02 -0.1193537E-01  0.1699140E+06              Line 10( 92) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1656000E+02  0.1679612E-08  0.1023911E-02  0.7657748E-03 -0.7824400E-02  0.1699140E+06              Line 10( 93) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1674000E+02  0.9589666E-09  0.1035320E-02 -0.3457287E-03 -0.4525638E-02  0.1699140E+06              Line 10( 94) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1692000E+02  0.4357408E-09  0.9000085E-03 -0.9405306E-03 -0.2083272E-02  0.1699140E+06              Line 10( 95) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1710000E+02  0.8413276E-10  0.6971222E-03 -0.1164700E-02 -0.4075041E-03  0.1699140E+06              Line 10( 96) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1728000E+02 -0.1345447E-09  0.4809730E-03 -0.1141956E-02  0.6602230E-03  0.1699140E+06              Line 10( 97) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1746000E+02 -0.2615079E-09  0.2861737E-03 -0.9655271E-03  0.1300094E-02  0.1699140E+06              Line 10( 98) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1764000E+02 -0.3339023E-09  0.1334729E-03 -0.6971532E-03  0.1681839E-02  0.1699140E+06              Line 10( 99) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1782000E+02 -0.3808453E-09  0.3525228E-04 -0.3708671E-03  0.1943562E-02  0.1699140E+06              Line 10(100) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02 -0.4210663E-09  0.0000000E+00  0.0000000E+00  0.2177184E-02  0.1699140E+06              Line 10(101) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.9000000E+02  0.2099930E-01  0.1876029E+03  0.9000000E+02 -0.5560321E-02                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
