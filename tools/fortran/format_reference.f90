! Prints reference strings of the Fortran edit descriptors used in the
! engine's reports, one case per line:  descriptor|value|[formatted]
! The value is printed with 17 significant digits so that it reads back as
! the same double.
program format_reference
  implicit none
  character(len=8), parameter :: fixed(9) = [character(len=8) :: &
       '(F8.4)', '(F11.4)', '(F11.6)', '(F11.7)', '(F11.0)', '(F7.4)', '(F5.4)', '(F12.3)', '(F3.0)']
  character(len=8), parameter :: expo(6) = [character(len=8) :: &
       '(E12.4)', '(E11.4)', '(E15.7)', '(E12.5)', '(E10.4)', '(E9.2)']
  real(8) :: values(26), zero
  character(len=64) :: text
  integer :: i, k, ints(8)
  zero = 0d0
  values = [0d0, -zero, 9.99995d0, 0.99999995d0, -123.4567d0, 123.4567d0, 0.5d0, -0.5d0, &
            0.125d0, 2.5d0, -0.00001d0, 1234.4d0, 999999999d0, 1d-120, 1d120, 1.234567d103, &
            -0.001234567d0, 99999.5d0, 0.00025d0, 1d-7, 12345678.9d0, -9.5d0, 0.0004999d0, &
            1d0/3d0, 5d0, huge(1d0)]
  ints = [0, 5, -5, 99999, -9999, 100000, 123, -1000]
  do k = 1, size(fixed)
    do i = 1, size(values)
      write(text, fixed(k)) values(i)
      call put(fixed(k), values(i), text)
    end do
  end do
  do k = 1, size(expo)
    do i = 1, size(values)
      write(text, expo(k)) values(i)
      call put(expo(k), values(i), text)
    end do
  end do
  do i = 1, size(ints)
    write(text, '(I5)') ints(i)
    call put('(I5)', dble(ints(i)), text)
    write(text, '(I3)') ints(i)
    call put('(I3)', dble(ints(i)), text)
  end do
contains
  subroutine put(descriptor, value, formatted)
    character(len=*), intent(in) :: descriptor, formatted
    real(8), intent(in) :: value
    character(len=32) :: shown
    write(shown, '(ES25.17)') value
    write(*, '(A,"|",A,"|[",A,"]")') trim(descriptor), trim(adjustl(shown)), trim(formatted)
  end subroutine put
end program format_reference
